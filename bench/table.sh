#!/usr/bin/env bash
# Runs the solve benchmark (Release build, pinned to one core) and prints the README's benchmark table:
# median and maximum of the repetitions per puzzle, in microseconds.
# Usage: bench/table.sh [puzzle folder]
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cmake --preset release -S "$top" >/dev/null
cmake --build "$top/build/release" --target SolveBenchmark >/dev/null
[ $# -ge 1 ] && export KS_BENCH_PUZZLES="$1"
out="$(mktemp)"
taskset -c 0 "$top/build/release/SolveBenchmark" --benchmark_repetitions=15 --benchmark_min_time=0.05 \
  --benchmark_format=json >"$out" 2>/dev/null
python3 - "$out" <<'PY'
import json, sys, collections
data = json.load(open(sys.argv[1]))
runs = collections.defaultdict(list)
for b in data["benchmarks"]:
    if b.get("run_type") == "iteration":
        runs[b["run_name"]].append(b["real_time"])
print("| puzzle | switches | median (us) | max of repetitions (us) |")
print("| --- | --- | ---: | ---: |")
for name in sorted(runs, key=lambda n: (n.split("/")[1], n)):
    times = sorted(runs[name])
    median = times[len(times) // 2]
    switches, puzzle = name.split("/")
    print(f"| {puzzle} | {'all on' if switches == 'AllOn' else 'all off'} | {median:.1f} | {times[-1]:.1f} |")
PY
rm -f "$out"
