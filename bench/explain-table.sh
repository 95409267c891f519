#!/usr/bin/env bash
# Runs the explanation benchmark (Release build, pinned to one core) and prints the README's table of the solve
# with every switch on, without and with the explanation, in microseconds.
#
# Usage: bench/explain-table.sh [--runs N] [--core C] [puzzle folder]
#   --runs N   run the benchmark N times and keep each figure's lowest value (other load only adds time)
#   --core C   the core to pin it to (default 0)
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
runs=1 core=0
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --core) core="$2"; shift 2 ;;
    *) export KS_BENCH_PUZZLES="$1"; shift ;;
  esac
done
. "$top/bench/bench-runs.sh"
build_release "$top" ExplainBenchmark
raw="$(mktemp -d)"
trap 'rm -rf "$raw"' EXIT
run_pinned "$top" ExplainBenchmark "$runs" "$core" "$raw"
python3 - "$raw" <<'PY'
import json, os, sys
raw = sys.argv[1]
best = {}  # (Plain|Explained, puzzle) -> lowest median
for name in os.listdir(raw):
    for b in json.load(open(os.path.join(raw, name)))["benchmarks"]:
        if b.get("aggregate_name") != "median":
            continue
        kind, puzzle = b["run_name"].split("/")[:2]
        best[(kind, puzzle)] = min(best.get((kind, puzzle), float("inf")), b["real_time"])
print("| puzzle (all on) | solve (us) | solve with explanation (us) |")
print("| --- | ---: | ---: |")
for puzzle in sorted({p for _, p in best}):
    print(f"| {puzzle} | {best[('Plain', puzzle)]:.1f} | {best[('Explained', puzzle)]:.1f} |")
PY
