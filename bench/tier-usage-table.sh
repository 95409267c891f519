#!/usr/bin/env bash
# The README's table of how many puzzles of each set needed each later technique of the killer tier (cage
# comparison to forcing), and how many times it removed something in all, for --logic killer and --logic all.
# Sets: the six levels of puzzles/solo (one game ID per line) and puzzles/hard49.
# Usage: bench/tier-usage-table.sh [BINARY]   (default build/release/killer-sudoku)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
binary="${1:-$root/build/release/killer-sudoku}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

. "$root/bench/puzzle-sets.sh"
write_puzzle_sets "$root" "$work"

techniques="cage-comparison common-peer leftovers parity killer-subset chains overlapping-sums forcing"
printf '| set | logic |'
for t in $techniques; do printf ' %s |' "$t"; done
printf '\n| --- | --- |'
for t in $techniques; do printf ' --- |'; done
printf '\n'
for set in trivial basic intermediate advanced extreme unreasonable hard49; do
  for logic in killer all; do
    "$binary" solve "$work/$set"/*.txt --logic "$logic" --json --jobs 1 |
      /usr/bin/python3 -c '
import json, sys
rows = [json.loads(line) for line in sys.stdin]
cells = []
for t in sys.argv[3:]:
    used = [r["techniques"].get(t, 0) for r in rows]
    cells.append("%d (%d)" % (sum(1 for u in used if u), sum(used)))
print("| %s | %s | %s |" % (sys.argv[1], sys.argv[2], " | ".join(cells)))' "$set" "$logic" $techniques
  done
done
