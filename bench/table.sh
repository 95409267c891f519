#!/usr/bin/env bash
# Runs the key-to-frame, solve-only and draw-only benchmarks (Release build, pinned to one core) and prints
# the README's benchmark table: per puzzle and switch set the median and the slowest run, in microseconds.
#
# Usage: bench/table.sh [--runs N] [--core C] [--before SUMMARY] [--save SUMMARY] [--raw DIR] [puzzle folder]
#   --runs N          run the benchmarks N times and keep each figure's lowest value: on a shared machine the
#                     other load only ever adds time
#   --core C          the core to pin them to (default: KS_BENCH_CORE, else 0); pick one that others leave idle
#   --save SUMMARY    also write the figures as a small JSON summary
#   --before SUMMARY  show each figure as "before -> now", the before figures taken from that summary
#   --raw DIR         read the benchmarks' JSON output (key.json, solve.json, draw.json) from DIR, or from its
#                     subfolders run1, run2, ..., instead of running them; a missing file leaves its columns empty
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
before="" save="" raw="" runs=1 core="${KS_BENCH_CORE:-0}"
while [ $# -gt 0 ]; do
  case "$1" in
    --before) before="$2"; shift 2 ;;
    --save) save="$2"; shift 2 ;;
    --raw) raw="$2"; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    --core) core="$2"; shift 2 ;;
    *) export KS_BENCH_PUZZLES="$1"; shift ;;
  esac
done
if [ -z "$raw" ]; then
  . "$top/bench/bench-runs.sh"
  build_release "$top" KeyBenchmark SolveBenchmark DrawBenchmark
  raw="$(mktemp -d)"
  trap 'rm -rf "$raw"' EXIT
  for run in $(seq 1 "$runs"); do
    mkdir -p "$raw/run$run"
    for kind in key solve draw; do
      program="$top/build/release/${kind^}Benchmark"
      taskset -c "$core" "$program" --benchmark_format=json >"$raw/run$run/$kind.json" 2>/dev/null
    done
  done
fi
python3 - "$raw" "$before" "$save" <<'PY'
import collections, json, os, sys
raw, before_file, save_file = sys.argv[1:4]

folders = sorted(os.path.join(raw, d) for d in os.listdir(raw) if d.startswith("run")) or [raw]

def load(folder, kind):
    path = os.path.join(folder, kind + ".json")
    return json.load(open(path))["benchmarks"] if os.path.exists(path) else []

def figuresOf(folder):
    figures = {}  # "kind/switches/puzzle" -> [median, slowest]
    # Key and draw: every run timed alone; the benchmark reports the median and the slowest as counters.
    for kind in ("key", "draw"):
        for b in load(folder, kind):
            switches, puzzle = b["name"].split("/")[1:3]
            figures[f"{kind}/{switches}/{puzzle}"] = [b["median_us"], b["slowest_us"]]
    # Solve: the median of the repeated means, and the slowest of the single solves.
    runs = collections.defaultdict(list)
    for b in load(folder, "solve"):
        if b.get("run_type") == "iteration":
            # run_name carries suffixes such as /min_time:0.050/repeats:15; the first three parts name the run
            runs["/".join(b["run_name"].split("/")[:3])].append(b["real_time"])
    for name, times in runs.items():
        family, switches, puzzle = name.split("/")
        entry = figures.setdefault(f"solve/{switches}/{puzzle}", [None, None])
        if family == "Solve":
            entry[0] = sorted(times)[len(times) // 2]
        else:
            entry[1] = max(times)
    return figures

def lowest(a, b):
    return b if a is None else a if b is None else min(a, b)

figures = {}
for folder in folders:
    for key, values in figuresOf(folder).items():
        kept = figures.setdefault(key, [None, None])
        figures[key] = [lowest(kept[0], values[0]), lowest(kept[1], values[1])]
if save_file:
    json.dump(figures, open(save_file, "w"), indent=1, sort_keys=True)
old = json.load(open(before_file)) if before_file else {}

order = ["AllOn", "NoFish", "NoSubsets", "NoCage", "AllOff"]
labels = {"AllOn": "all on", "NoFish": "no fish", "NoSubsets": "no subsets", "NoCage": "no cage techniques",
          "AllOff": "all off"}
rows = sorted({tuple(k.split("/")[1:]) for k in figures}, key=lambda r: (order.index(r[0]) if r[0] in order else 99, r[1]))

def cell(key, i):
    now = figures.get(key, [None, None])[i]
    was = old.get(key, [None, None])[i] if old else None
    text = "" if now is None else f"{now:.1f}"
    if was is not None:
        text = f"{was:.1f} → {text}" if text else f"{was:.1f} → –"
    return text or "–"

print("| puzzle | switches | key median | key slowest | solve median | solve slowest | draw median | draw slowest |")
print("| --- | --- | ---: | ---: | ---: | ---: | ---: | ---: |")
for switches, puzzle in rows:
    cells = [cell(f"{kind}/{switches}/{puzzle}", i) for kind in ("key", "solve", "draw") for i in (0, 1)]
    print(f"| {puzzle} | {labels.get(switches, switches)} | " + " | ".join(cells) + " |")
PY
