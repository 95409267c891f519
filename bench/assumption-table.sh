#!/usr/bin/env bash
# How much one assumption would give where --logic killer finds nothing: for each puzzle, every open digit of
# the board that --logic killer leaves is placed in turn as a given, and the puzzle is solved again with
# --logic killer (the fourteen and every technique of the tier but forcing, to their end: a forcing step
# without its bounds). The table counts the assumptions that break (a cell left without a digit) and the
# digits that every surviving branch of one cell, or of one digit's open places in a unit, removes. Where
# nothing breaks and no branches agree, a technique that removed a digit would have to see more from that
# digit given than the fourteen and the tier see by chaining all their deductions.
# Usage: bench/assumption-table.sh [PUZZLE...]   (default: the hard puzzles where the tier finds nothing)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/bench/bench-runs.sh"
build_release "$root" killer-sudoku
binary="$root/build/release/killer-sudoku"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

if [ $# -eq 0 ]; then
  set -- "$root"/puzzles/hard49/k-{36,39,41,42,44,46,47}.txt
fi

printf '| puzzle | candidates left | assumptions | broken | removed by agreeing branches |\n'
printf '| --- | --- | --- | --- | --- |\n'
for puzzle in "$@"; do
  name="$(basename "$puzzle" .txt)"
  dir="$work/$name"
  mkdir -p "$dir"
  "$binary" convert "$puzzle" --to cages >"$dir/base.cages"
  "$binary" solve "$dir/base.cages" --logic killer --json >"$dir/base.json"
  # One file per assumption, named rRcC-D.cages.
  /usr/bin/python3 - "$dir" <<'EOF'
import json, sys
folder = sys.argv[1]
base = json.load(open(folder + "/base.json"))
text = open(folder + "/base.cages").read()
for index, digits in enumerate(base["candidates"]):
    if len(digits) < 2:
        continue
    row, column = index // 9 + 1, index % 9 + 1
    for digit in digits:
        with open("%s/r%dc%d-%s.cages" % (folder, row, column, digit), "w") as out:
            out.write(text + "given r%dc%d = %s\n" % (row, column, digit))
EOF
  find "$dir" -name 'r*.cages' -print0 | xargs -0 "$binary" solve --logic killer --json --jobs "$(nproc)" \
    >"$dir/branches.json"
  /usr/bin/python3 - "$dir" "$name" <<'EOF'
import json, os, re, sys
folder, name = sys.argv[1], sys.argv[2]
base = json.load(open(folder + "/base.json"))["candidates"]
branches = {}
for line in open(folder + "/branches.json"):
    solve = json.loads(line)
    row, column, digit = map(int, re.match(r"r(\d)c(\d)-(\d)", os.path.basename(solve["file"])).groups())
    branches[((row - 1) * 9 + column - 1, str(digit))] = solve["candidates"]
broken = sorted(key for key, cells in branches.items() if "" in cells)

def units():
    for i in range(9):
        yield [i * 9 + k for k in range(9)]
        yield [k * 9 + i for k in range(9)]
        yield [(i // 3 * 3 + k // 3) * 9 + i % 3 * 3 + k % 3 for k in range(9)]

def removed_by(keys):
    alive = [branches[key] for key in keys if key not in broken]
    return {(cell, d) for cell, digits in enumerate(base) for d in digits
            if not any(d in cells[cell] for cells in alive)}

sets = [[(cell, d) for d in digits] for cell, digits in enumerate(base) if len(digits) > 1]
for unit in units():
    for d in "123456789":
        if not any(base[cell] == d for cell in unit):
            sets.append([(cell, d) for cell in unit if len(base[cell]) > 1 and d in base[cell]])
removed = set().union(*(removed_by(keys) for keys in sets if keys))
left = sum(len(digits) for digits in base)
print("| %s | %d | %d | %s | %d |" % (name, left, len(branches),
      ", ".join("r%dc%d=%s" % (cell // 9 + 1, cell % 9 + 1, d) for cell, d in broken) or "none", len(removed)))
EOF
done
