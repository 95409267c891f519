#!/usr/bin/env bash
# Builds and runs every test: the formatting of the sources, the release build (unit, end-to-end and window
# tests), the whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer, and a short run of every
# fuzz target.
# FUZZ_SECONDS sets the length of each fuzz run (default 25; 0 skips fuzzing).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"
scripts/install-deps.sh test
jobs="${TEST_JOBS:-$(nproc)}"  # TEST_JOBS=8 on a shared machine

echo "== formatting (clang-format --dry-run --Werror over src/ tests/ bench/)"
scripts/check-format.sh

echo "== release build and tests"
cmake --preset release >/dev/null
cmake --build build/release -j "$jobs"
ctest --test-dir build/release --output-on-failure -j "$jobs"

echo "== sanitizer build and tests"
cmake --preset debug >/dev/null
cmake --build build/debug -j "$jobs"
ctest --test-dir build/debug --output-on-failure -j "$jobs"

fuzz_seconds="${FUZZ_SECONDS:-25}"
if [ "$fuzz_seconds" -gt 0 ]; then
  for target in $(scripts/fuzz.sh --list); do
    scripts/fuzz.sh "$target" "$fuzz_seconds"
  done
fi
