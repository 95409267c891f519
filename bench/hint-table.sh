#!/usr/bin/env bash
# Runs the hint benchmark (Release build, pinned to one core) and prints the README's rows: per starting
# position the median over the puzzles of each puzzle's median hint, the slowest hint of any puzzle, and the
# median of the next step alone, in milliseconds.
# Usage: bench/hint-table.sh [--core C] [--raw FILE]   (--raw reads a saved --benchmark_format=json output)
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
core="${KS_BENCH_CORE:-0}" raw=""
while [ $# -gt 0 ]; do
  case "$1" in
    --core) core="$2"; shift 2 ;;
    --raw) raw="$2"; shift 2 ;;
    *) echo "usage: $0 [--core C] [--raw FILE]" >&2; exit 2 ;;
  esac
done
if [ -z "$raw" ]; then
  . "$top/bench/bench-runs.sh"
  build_release "$top" HintBenchmark
  raw="$(mktemp)"
  trap 'rm -f "$raw"' EXIT
  taskset -c "$core" "$top/build/release/HintBenchmark" --benchmark_format=json >"$raw" 2>/dev/null
fi
python3 - "$raw" <<'PY'
import collections, json, statistics, sys
runs = collections.defaultdict(list)
for bench in json.load(open(sys.argv[1]))["benchmarks"]:
    _, start, puzzle = bench["name"].split("/")[:3]
    runs[start].append(bench)
print("| hint (read, rule breaks, exact solve, next step) | puzzles | median | slowest | next step alone, median |")
print("| --- | --- | --- | --- | --- |")
words = {"empty": "from an empty progress", "half": "from a half-solved progress"}
for start in ("empty", "half"):
    benches = runs.get(start, [])
    if not benches:
        continue
    medians = [b["median_us"] / 1000 for b in benches]
    slowest = max(b["slowest_us"] / 1000 for b in benches)
    steps = statistics.median(b["step_us"] / 1000 for b in benches)
    print(f"| {words[start]} | {len(benches)} hard | {statistics.median(medians):.2f} ms | {slowest:.0f} ms | "
          f"{steps:.3f} ms |")
PY
