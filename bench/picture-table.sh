#!/usr/bin/env bash
# Runs the picture benchmark (Release build, pinned to one core) and prints the README's table of the vector
# painter's files: the median time of each, in milliseconds, file written whole included.
#
# Usage: bench/picture-table.sh [--runs N] [--core C]
#   --runs N   run the benchmark N times and keep each figure's lowest value (other load only adds time)
#   --core C   the core to pin it to (default 0)
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
runs=1 core=0
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --core) core="$2"; shift 2 ;;
    *) echo "usage: $0 [--runs N] [--core C]" >&2; exit 2 ;;
  esac
done
. "$top/bench/bench-runs.sh"
build_release "$top" PictureBenchmark
raw="$(mktemp -d)"
trap 'rm -rf "$raw"' EXIT
run_pinned "$top" PictureBenchmark "$runs" "$core" "$raw" --benchmark_repetitions=5
python3 - "$raw" <<'PY'
import json, os, sys
raw = sys.argv[1]
best = {}  # benchmark name -> lowest median (ms)
for name in os.listdir(raw):
    for b in json.load(open(os.path.join(raw, name)))["benchmarks"]:
        if b.get("aggregate_name") != "median":
            continue
        best[b["run_name"]] = min(best.get(b["run_name"], float("inf")), b["real_time"])
what = {
    "Picture/svg": "picture, SVG (sample.txt, all candidates, a step's highlights)",
    "Picture/png": "picture, PNG (the same)",
    "Picture/pdf": "picture, PDF (the same)",
    "Print/100/4": "print, 100 puzzles at 4 a page (25 pages)",
    "Print/100/1": "print, 100 puzzles at 1 a page (100 pages)",
    "Walkthrough/sample": "walkthrough of sample.txt (every step, 4 a page)",
}
print("| file | median (ms) |")
print("| --- | ---: |")
for name, words in what.items():
    if name in best:
        print(f"| {words} | {best[name]:.1f} |")
PY
