#!/usr/bin/env bash
# Runs the solve benchmark (Release build, pinned to one core) and prints the README's benchmark table:
# per puzzle the median solve time and the slowest of 1000 single solves, in microseconds; then the median solve
# time with every switch on, without and with the explanation (a log of every deduction).
# Usage: bench/table.sh [puzzle folder]; KS_BENCH_CORE picks the core (default 0) on a machine whose core 0 is busy.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cmake --preset release -S "$top" >/dev/null
cmake --build "$top/build/release" --target SolveBenchmark ExplainBenchmark >/dev/null
[ $# -ge 1 ] && export KS_BENCH_PUZZLES="$1"
out="$(mktemp)"
taskset -c "${KS_BENCH_CORE:-0}" "$top/build/release/SolveBenchmark" --benchmark_format=json >"$out" 2>/dev/null
python3 - "$out" <<'PY'
import json, sys, collections
data = json.load(open(sys.argv[1]))
runs = collections.defaultdict(list)
for b in data["benchmarks"]:
    if b.get("run_type") == "iteration":
        # run_name carries suffixes such as /min_time:0.050/repeats:15; the first three parts name the run
        runs["/".join(b["run_name"].split("/")[:3])].append(b["real_time"])
rows = sorted({tuple(name.split("/")[1:]) for name in runs}, key=lambda r: (r[0] != "AllOn", r[1]))
print("| puzzle | switches | median (us) | slowest single solve (us) |")
print("| --- | --- | ---: | ---: |")
for switches, puzzle in rows:
    means = sorted(runs[f"Solve/{switches}/{puzzle}"])
    singles = runs[f"OneSolve/{switches}/{puzzle}"]
    label = "all on" if switches == "AllOn" else "all off"
    print(f"| {puzzle} | {label} | {means[len(means) // 2]:.1f} | {max(singles):.1f} |")
PY
echo
taskset -c "${KS_BENCH_CORE:-0}" "$top/build/release/ExplainBenchmark" --benchmark_format=json >"$out" 2>/dev/null
python3 - "$out" <<'PY'
import json, sys
data = json.load(open(sys.argv[1]))
medians = {}
for b in data["benchmarks"]:
    if b.get("aggregate_name") == "median":
        kind, puzzle = b["run_name"].split("/")[:2]
        medians[(kind, puzzle)] = b["real_time"]
print("| puzzle (all on) | solve (us) | solve with explanation (us) |")
print("| --- | ---: | ---: |")
for puzzle in sorted({p for _, p in medians}):
    print(f"| {puzzle} | {medians[('Plain', puzzle)]:.1f} | {medians[('Explained', puzzle)]:.1f} |")
PY
rm -f "$out"
