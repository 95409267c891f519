#!/usr/bin/env bash
# Runs the grade benchmark (Release build) and prints the README's grading table: solves per second on 1, 2,
# 4, ... threads up to the cores this process may use, the speed-up over one thread and the speed-up divided
# by the number of threads (1.0 would be perfect scaling).
# Usage: bench/grade-table.sh [repetitions]   (the median of the repetitions is taken; default 5)
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
repetitions="${1:-5}"
. "$top/bench/bench-runs.sh"
build_release "$top" GradeBenchmark
out="$(mktemp)"
trap 'rm -f "$out"' EXIT
"$top/build/release/GradeBenchmark" --benchmark_format=json --benchmark_repetitions="$repetitions" >"$out" 2>/dev/null
python3 - "$out" "$(nproc)" <<'PY'
import json, sys, collections, statistics
data = json.load(open(sys.argv[1]))
rates = collections.defaultdict(list)
for b in data["benchmarks"]:
    if b.get("run_type") == "iteration":
        parts = b["run_name"].split("/")
        threads = int(next(p for p in parts if p.startswith("threads:")).split(":")[1])
        rates[(parts[1], threads)].append(b["solves_per_s"])
print(f"cores (nproc): {sys.argv[2]}")
print("| puzzles | threads | solves per second | speed-up | speed-up / threads |")
print("| --- | ---: | ---: | ---: | ---: |")
for work in dict.fromkeys(name for name, _ in rates):
    single = statistics.median(rates[(work, 1)])
    for threads in sorted(t for name, t in rates if name == work):
        rate = statistics.median(rates[(work, threads)])
        print(f"| {work} | {threads} | {rate:,.0f} | {rate / single:.2f} | {rate / single / threads:.2f} |")
PY
