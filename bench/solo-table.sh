#!/usr/bin/env bash
# The README's tables of the killer tier per puzzle set: for each logic, solved, median candidates left, median
# and slowest solve time; then, for --logic killer, in how many puzzles of each set each tier technique made a
# deduction. Sets: the six levels of puzzles/solo (one game ID per line) and puzzles/hard49.
# Usage: bench/solo-table.sh [BINARY]   (default build/release/killer-sudoku)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
binary="${1:-$root/build/release/killer-sudoku}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

. "$root/bench/puzzle-sets.sh"
write_puzzle_sets "$root" "$work"

echo "| set | logic | solved | median candidates left | median ms | slowest ms |"
echo "| --- | --- | --- | --- | --- | --- |"
sets="trivial basic intermediate advanced extreme unreasonable hard49"
for set in $sets; do
  for logic in panel killer all; do
    "$binary" solve "$work/$set"/*.txt --logic "$logic" --json --jobs 1 | tee "$work/$set-$logic.json" |
      /usr/bin/python3 -c '
import json, statistics, sys
rows = [json.loads(line) for line in sys.stdin]
ms = sorted(r["ms"] for r in rows)
print("| %s | %s | %d/%d | %g | %.2f | %.2f |" % (sys.argv[1], sys.argv[2], sum(r["solved"] for r in rows), len(rows),
      statistics.median(r["candidates_left"] for r in rows), statistics.median(ms), ms[-1]))' "$set" "$logic"
  done
done

echo
/usr/bin/python3 - "$work" $sets <<'PY'
import json, sys
work, sets = sys.argv[1], sys.argv[2:]
tier = ["cage-permutations", "cage-split", "min-max", "innie-outie-difference", "wide-45", "cage-comparison",
        "killer-subset", "common-peer", "leftovers", "parity", "chains", "overlapping-sums", "forcing"]
counts = {}
for s in sets:
    for line in open(f"{work}/{s}-killer.json"):
        used = json.loads(line)["techniques"]
        for t in tier:
            if t in used:
                counts[(t, s)] = counts.get((t, s), 0) + 1
print("| technique (--logic killer) | " + " | ".join(sets) + " |")
print("| --- |" + " --- |" * len(sets))
for t in tier:
    if any((t, s) in counts for s in sets):
        print(f"| {t} | " + " | ".join(str(counts.get((t, s), 0)) for s in sets) + " |")
PY
