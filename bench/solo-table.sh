#!/usr/bin/env bash
# The README's table of the killer tier per puzzle set: for each logic, solved, median candidates left, median
# and slowest solve time. Sets: the six levels of puzzles/solo (one game ID per line) and puzzles/hard49.
# Usage: bench/solo-table.sh [BINARY]   (default build/release/killer-sudoku)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
binary="${1:-$root/build/release/killer-sudoku}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

for level in trivial basic intermediate advanced extreme unreasonable; do
  mkdir -p "$work/$level"
  n=0
  while IFS= read -r id; do
    n=$((n + 1))
    printf '%s\n' "$id" >"$work/$level/$(printf %02d $n).txt"
  done <"$root/puzzles/solo/$level.txt"
done
mkdir -p "$work/hard49"
cp "$root"/puzzles/hard49/*.txt "$work/hard49/"

echo "| set | logic | solved | median candidates left | median ms | slowest ms |"
echo "| --- | --- | --- | --- | --- | --- |"
for set in trivial basic intermediate advanced extreme unreasonable hard49; do
  for logic in panel killer all; do
    "$binary" solve "$work/$set"/*.txt --logic "$logic" --json --jobs 1 |
      /usr/bin/python3 -c '
import json, statistics, sys
rows = [json.loads(line) for line in sys.stdin]
ms = sorted(r["ms"] for r in rows)
print("| %s | %s | %d/%d | %g | %.2f | %.2f |" % (sys.argv[1], sys.argv[2], sum(r["solved"] for r in rows), len(rows),
      statistics.median(r["candidates_left"] for r in rows), statistics.median(ms), ms[-1]))' "$set" "$logic"
  done
done
