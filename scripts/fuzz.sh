#!/usr/bin/env bash
# Fuzzes the puzzle loader (and the solve and drawing behind it) for SECONDS seconds: builds the fuzz preset,
# runs tests/fuzz/FuzzLoader.cpp on a scratch copy of the seed corpus, and fails on any crash, leak, timeout or
# sanitizer report. Installs nothing: scripts/install-deps.sh test provides clang and its libFuzzer runtime.
# Usage: scripts/fuzz.sh SECONDS     (FUZZ_KEEP=1 keeps the scratch directory after a clean run)
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"

seconds="${1:-}"
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -eq 0 ]; then
  echo "usage: $0 SECONDS" >&2
  exit 2
fi
if ! command -v clang++ >/dev/null; then
  echo "clang++ not found; run scripts/install-deps.sh test" >&2
  exit 2
fi

cmake --preset fuzz >/dev/null
cmake --build build/fuzz --target fuzz_loader -j "$(nproc)"

# The run writes its corpus, its artifacts and the target's scratch file here, never into the repository.
work="$(mktemp -d "${TMPDIR:-/tmp}/ks-fuzz.XXXXXX")"
mkdir -p "$work/corpus" "$work/artifacts"
find tests/fuzz/corpus -maxdepth 1 -type f -exec cp {} "$work/corpus/" \;  # sub-folders hold other targets' seeds
log="$work/fuzz.log"

echo "== fuzzing for ${seconds} s in $work"
status=0
TMPDIR="$work" ASAN_OPTIONS="detect_leaks=1:abort_on_error=0" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  build/fuzz/fuzz_loader "$work/corpus" \
  -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$work/artifacts/" -print_final_stats=1 >"$log" 2>&1 || status=$?

# libFuzzer ends a clean run with a DONE line; anything else (or an artifact) is a fault.
done_line="$(grep -a -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n 1 || true)"
artifacts="$(ls -A "$work/artifacts")"
grep -a -E '^stat::' "$log" || true
if [ "$status" -ne 0 ] || [ -z "$done_line" ] || [ -n "$artifacts" ]; then
  tail -n 60 "$log" >&2
  echo "fuzzing FAILED (exit status $status); log and artifacts kept in $work" >&2
  [ -n "$artifacts" ] && ls -l "$work/artifacts" >&2
  exit 1
fi
echo "corpus: $(ls "$work/corpus" | wc -l) files after the run"
echo "$done_line"
if [ "${FUZZ_KEEP:-0}" = 1 ]; then echo "kept $work"; else rm -rf "$work"; fi
