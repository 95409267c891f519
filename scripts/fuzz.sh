#!/usr/bin/env bash
# Fuzzes one target for SECONDS seconds: builds the fuzz preset, runs build/fuzz/fuzz_TARGET (from
# tests/fuzz/Fuzz<Target>.cpp) on a scratch copy of its seed corpus tests/fuzz/corpus/TARGET/, and fails on any
# crash, leak, timeout or sanitizer report. Installs nothing: scripts/install-deps.sh test provides clang and
# its libFuzzer runtime.
# Usage: scripts/fuzz.sh TARGET SECONDS   (scripts/fuzz.sh --list names the targets; FUZZ_KEEP=1 keeps the
#        scratch directory after a clean run; FUZZ_RUNS=N also ends the run after N inputs; FUZZ_BUILD_JOBS=N
#        sets the build's parallel jobs, 8 by default)
# A fault's input is left in the scratch directory; copied into tests/fuzz/regressions/TARGET/ it is replayed
# by the unit tests from then on.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"

targets() {
  for source in tests/fuzz/Fuzz*.cpp; do
    stem="$(basename "$source" .cpp)"
    stem="${stem#Fuzz}"
    sed -E 's/([a-z0-9])([A-Z])/\1_\2/g' <<<"$stem" | tr '[:upper:]' '[:lower:]'
  done
}

if [ "${1:-}" = "--list" ]; then
  targets
  exit 0
fi
target="${1:-}"
seconds="${2:-}"
known="$(targets)"
if [ -z "$target" ] || ! grep -qxF -- "$target" <<<"$known" || ! [[ "$seconds" =~ ^[0-9]+$ ]] ||
  [ "$seconds" -eq 0 ]; then
  echo "usage: $0 TARGET SECONDS   (TARGET one of: $(tr '\n' ' ' <<<"$known"))" >&2
  exit 2
fi
if ! command -v clang++ >/dev/null; then
  echo "clang++ not found; run scripts/install-deps.sh test" >&2
  exit 2
fi

cmake --preset fuzz >/dev/null
cmake --build build/fuzz --target "fuzz_$target" -j "${FUZZ_BUILD_JOBS:-8}"

# The run writes its corpus, its artifacts and the target's scratch file here, never into the repository.
work="$(mktemp -d "${TMPDIR:-/tmp}/ks-fuzz-$target.XXXXXX")"
mkdir -p "$work/corpus" "$work/artifacts"
cp "tests/fuzz/corpus/$target"/* "$work/corpus/"
log="$work/fuzz.log"

# An input that runs longer than this is taken for a hang. The killer tier's target forces on every board it
# solves, and a hard puzzle takes it up to 6 s here on a quiet machine; it gets more room, so that load alone
# never fails the run.
input_seconds=10
[ "$target" = killer_tier ] && input_seconds=30

echo "== fuzzing $target for ${seconds} s in $work"
status=0
# The leak checker leaves out what cairo and fontconfig keep inside themselves (tests/sanitizer/lsan.supp).
TMPDIR="$work" ASAN_OPTIONS="detect_leaks=1:abort_on_error=0" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  LSAN_OPTIONS="suppressions=$top/tests/sanitizer/lsan.supp" "build/fuzz/fuzz_$target" "$work/corpus" \
  -max_total_time="$seconds" -runs="${FUZZ_RUNS:--1}" -max_len=4096 -timeout="$input_seconds" -rss_limit_mb=2048 \
  -artifact_prefix="$work/artifacts/" -print_final_stats=1 >"$log" 2>&1 || status=$?

# libFuzzer ends a clean run with a DONE line; anything else (or an artifact) is a fault.
done_line="$(grep -a -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n 1 || true)"
artifacts="$(ls -A "$work/artifacts")"
grep -a -E '^stat::' "$log" || true
if [ "$status" -ne 0 ] || [ -z "$done_line" ] || [ -n "$artifacts" ]; then
  tail -n 60 "$log" >&2
  echo "fuzzing $target FAILED (exit status $status); log and artifacts kept in $work" >&2
  [ -n "$artifacts" ] && ls -l "$work/artifacts" >&2
  exit 1
fi
echo "corpus: $(ls "$work/corpus" | wc -l) files after the run"
echo "$done_line"
if [ "${FUZZ_KEEP:-0}" = 1 ]; then echo "kept $work"; else rm -rf "$work"; fi
