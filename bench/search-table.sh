#!/usr/bin/env bash
# Runs the exact-solver benchmark (Release build) and prints the README's search tables: per set the puzzles
# proven unique, the median and the slowest search, then one row per puzzle with the median and the slowest
# of its runs and its guesses.
# Usage: bench/search-table.sh [HARD_FOLDER [repetitions [seconds]]]
#   HARD_FOLDER  the hard killers (default: the few kept in puzzles/hard)
#   repetitions  runs of each search (default 3); seconds: the deadline of one search (default 20)
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
hard="${1:-$top/puzzles/hard}"
repetitions="${2:-3}"
seconds="${3:-20}"
. "$top/bench/bench-runs.sh"
build_release "$top" SearchBenchmark
out="$(mktemp)"
trap 'rm -f "$out"' EXIT
KS_SEARCH_SECONDS="$seconds" "$top/build/release/SearchBenchmark" --hard="$hard" --benchmark_format=json \
  --benchmark_repetitions="$repetitions" >"$out" 2>/dev/null
python3 - "$out" "$seconds" <<'PY'
import json, sys, collections, statistics
data = json.load(open(sys.argv[1]))
seconds = float(sys.argv[2])
runs = collections.defaultdict(list)
for b in data["benchmarks"]:
    if b.get("run_type") == "iteration":
        name = b["run_name"].split("/iterations")[0].removeprefix("Search/")
        runs[name].append(b)
rows = {}
for name, found in runs.items():
    times = [b["real_time"] for b in found]  # milliseconds
    rows[name] = (statistics.median(times), max(times), int(found[0]["nodes"]), all(b["unique"] == 1 for b in found))
def ms(t):
    return f"{t:.2f} ms" if t < 10 else f"{t:.1f} ms" if t < 1000 else f"{t / 1000:.2f} s"
print("| set | proven unique | median | slowest | guesses (median / most) |")
print("| --- | --- | ---: | ---: | ---: |")
for group in ("samples", "hard"):
    mine = {n: r for n, r in rows.items() if n.startswith(group + "/")}
    if not mine:
        continue
    proven = sum(r[3] for r in mine.values())
    medians = [r[0] for r in mine.values()]
    slowest = max(r[1] for r in mine.values())
    nodes = [r[2] for r in mine.values()]
    late = "" if proven == len(mine) else f" ({len(mine) - proven} stopped at {seconds:g} s)"
    print(f"| {group} ({len(mine)}) | {proven} of {len(mine)} | {ms(statistics.median(medians))} | "
          f"{ms(slowest)}{late} | {statistics.median(nodes):.0f} / {max(nodes)} |")
print()
print("| puzzle | median | slowest | guesses | proven unique |")
print("| --- | ---: | ---: | ---: | --- |")
for name, (median, slowest, nodes, proven) in rows.items():
    if not name.startswith("hard/"):
        continue
    stopped = f"stopped at {seconds:g} s"
    times = f"{ms(median)} | {ms(slowest)}" if proven else f"{stopped} | {stopped}"
    guesses = f"{nodes}" if proven else f"{nodes} by then"
    print(f"| `{name.removeprefix('hard/')}` | {times} | {guesses} | {'yes' if proven else 'no'} |")
PY
