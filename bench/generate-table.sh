#!/usr/bin/env bash
# The README's generator table, side by side with Solo's generator (Debian's sgt-puzzles) on this machine:
# per level, one thread, the median and slowest time per puzzle and the cages per puzzle; Solo's killer
# generator at its nearest level, one puzzle per run, the same figures; then 1 and 15 threads.
# Usage: bench/generate-table.sh [SOLO_PUZZLES]   (puzzles per Solo level, default 20)
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
solo_count="${1:-20}"
solo=/usr/games/sgt-solo
. "$top/bench/bench-runs.sh"
build_release "$top" GenerateBenchmark killer-sudoku
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$top/build/release/GenerateBenchmark" --benchmark_format=json >"$work/ours.json" 2>/dev/null

# solo_figures LEVEL-LETTER: "median slowest median-cages" of solo_count puzzles, each its own run and seed.
solo_figures() {
  : >"$work/solo.tsv"
  for _ in $(seq "$solo_count"); do
    start=$(date +%s.%N)
    id="$("$solo" --generate 1 "3x3kd$1")"
    end=$(date +%s.%N)
    cages="$(printf '%s\n' "$id" | "$top/build/release/killer-sudoku" convert - --to cages | grep -c '^[0-9]*:')"
    printf '%s\t%s\n' "$(echo "($end - $start) * 1000" | bc -l)" "$cages" >>"$work/solo.tsv"
  done
  /usr/bin/python3 -c '
import statistics, sys
rows = [tuple(map(float, line.split())) for line in open(sys.argv[1])]
ms = sorted(r[0] for r in rows)
print("%.1f %.1f %g" % (statistics.median(ms), ms[-1], statistics.median(r[1] for r in rows)))' "$work/solo.tsv"
}

echo "| level | median | slowest | cages (median, fewest) | Solo's nearest | its median | its slowest | its cages | ours faster by |"
echo "| --- | ---: | ---: | ---: | --- | ---: | ---: | ---: | ---: |"
for pair in easy:t:Trivial medium:b:Basic hard:i:Intermediate expert:e:Extreme extreme:-:- sparse:-:-; do
  IFS=: read -r level letter name <<<"$pair"
  read -r median slowest cages fewest < <(/usr/bin/python3 -c '
import json, sys
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b["name"].startswith("Generate/" + sys.argv[2]):
        print("%.1f %.1f %g %g" % (b["median_ms"], b["slowest_ms"], b["median_cages"], b["fewest_cages"]))' \
    "$work/ours.json" "$level")
  if [ "$letter" = - ]; then
    [ "$level" = sparse ] && level="sparse (--cages 10-16)"
    echo "| $level | $median ms | $slowest ms | $cages, $fewest | | | | | |"
    continue
  fi
  read -r solo_median solo_slowest solo_cages < <(solo_figures "$letter")
  ratio="$(echo "$solo_median / $median" | bc -l)"
  printf '| %s | %s ms | %s ms | %s, %s | %s | %s ms | %s ms | %s | %.1f x |\n' "$level" "$median" "$slowest" "$cages" \
    "$fewest" "$name" "$solo_median" "$solo_slowest" "$solo_cages" "$ratio"
done
echo
echo "| threads | hard puzzles per second | speed-up | CPU time a puzzle |"
echo "| ---: | ---: | ---: | ---: |"
/usr/bin/python3 -c '
import json, sys
rates, cpu = {}, {}
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b["name"].startswith("GenerateThreads/"):
        t = int(b["name"].split("threads:")[1].split("/")[0])
        rates[t], cpu[t] = b["puzzles_per_s"], b["cpu_ms_per_puzzle"]
for t in sorted(rates):
    print("| %d | %.1f | %.2f | %.2f ms |" % (t, rates[t], rates[t] / rates[1], cpu[t]))' "$work/ours.json"
echo
echo "load average (1, 5, 15 min) after the run: $(cut -d' ' -f1-3 /proc/loadavg)"
