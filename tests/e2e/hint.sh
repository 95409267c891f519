#!/usr/bin/env bash
# `killer-sudoku hint` as a user runs it: a position in each form (a file, standard input, the program's own
# cube line, an f-puzzles file that carries its progress), a planted mistake at the three levels, a walk of
# --apply steps fed back in, the JSON object, and the one-line refusals.
# Usage: hint.sh <killer-sudoku binary> <source dir>
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/harness.sh"
puzzles="$source_dir/puzzles"
sample="$puzzles/sample.txt"
solution="$(cat "$puzzles/sample.sol")"
python=/usr/bin/python3

# The sample half solved (every other digit of the solution), as a digit grid in nine rows.
half="$(sed -E 's/(.)./\10/g; s/(.........)/\1\n/g' <<<"$solution")"
printf '%s\n' "$half" >"$work/half.txt"

run '' hint "$sample" --progress "$work/half.txt"
expect_status 0 "a half-solved digit grid"
grep -q '^Look ' <<<"$out" || fail "half solved: no step: $out"
grep -qE 'r[1-9]c[1-9]' <<<"$out" && fail "level 1 names a cell: $out"

# r5c5 of the solution is 1; a 2 there alone is wrong but breaks no rule.
wrong="$(printf '0%.0s' $(seq 40))2$(printf '0%.0s' $(seq 40))"
run "$wrong" hint "$sample" --progress - --level 1
expect_status 0 "a wrong digit, level 1"
expect_line "1 mistake: 1 wrong digit." "level 1"
expect_line "Put these right first; then ask again for the next step." "level 1"
grep -qE 'r[1-9]c[1-9]' <<<"$out" && fail "level 1 names a cell: $out"
run "$wrong" hint "$sample" --progress - --level 2
expect_line "Mistake: the digit in r5c5 is wrong." "level 2"
run "$wrong" hint "$sample" --progress - --level 3
expect_line "Mistake: r5c5 holds 2, which is not its digit." "level 3"

# A walk: each --apply grid is the next position, until the sample is solved.
grid="$(cat "$work/half.txt")"
for step in $(seq 1 60); do
  run "$grid" hint "$sample" --progress - --apply
  expect_status 0 "walk step $step"
  grep -qx 'The puzzle is solved.' <<<"$out" && break
  grid="$(sed '1,/^$/d' <<<"$out")"
  [ "$(grep -c . <<<"$grid")" -eq 11 ] || fail "walk step $step: no pencil-mark grid after the hint: $out"
done
grep -qx 'The puzzle is solved.' <<<"$out" || fail "the walk did not solve the sample: $out"

# The program's own cube line of a finished solve is a progress.
"$binary" "$sample" --headless --cube </dev/null >"$work/cube.txt"
run '' hint "$sample" --progress "$work/cube.txt"
expect_line "The puzzle is solved." "cube line"

# The JSON object, its step with the explanation's fields, and the applied progress.
run '' hint "$sample" --progress "$work/half.txt" --json --apply --level 2
expect_status 0 "json"
$python - "$out" <<'PY' || fail "json: $out"
import json, sys
hint = json.loads(sys.argv[1])
assert hint["breaks"] == [] and hint["mistakes"] == [] and hint["solution"] == "unique", hint
step = hint["step"]
for field in ("technique", "cells", "digits", "removed", "placed"):
    assert field in step, field
assert hint["progress"]["applied"] is True
assert len(hint["progress"]["candidates"]) == 81
assert hint["text"].startswith("Look "), hint["text"]
PY

# An f-puzzles file carries the puzzle and the progress: r1c1 given 9, r1c2 noted without its 6.
$python - "$sample" >"$work/progress.json" <<'PY'
import json, sys
lines = open(sys.argv[1]).read().split()
cages, sums = lines[:9], [int(s) for s in lines[9:]]
cells = {}
for row in range(9):
    for column in range(9):
        cells.setdefault(int(cages[row][2 * column:2 * column + 2]), []).append("R%dC%d" % (row + 1, column + 1))
grid = [[{} for _ in range(9)] for _ in range(9)]
grid[0][0] = {"value": 9, "given": True}
grid[0][1] = {"centerPencilMarks": [4, 8], "cornerPencilMarks": [6]}
print(json.dumps({"size": 9, "grid": grid,
                  "killercage": [{"cells": cells[c], "value": str(sums[c - 1])} for c in sorted(cells)]}))
PY
run '' hint "$work/progress.json" --level 2
expect_status 0 "f-puzzles with its progress"
expect_line "Mistake: the notes of r1c2 lack its digit." "f-puzzles"
run '' hint "$sample" --progress "$work/progress.json"
expect_status 1 "an f-puzzles progress of another puzzle"

# Refusals: one line each.
run 'x' hint "$sample" --progress -
expect_status 1 "no form"
[ "$(wc -l <<<"$err")" -eq 1 ] || fail "no form: one line expected: $err"
grep -q "see 'x' at line 1, column 1" <<<"$err" || fail "no form: where is it? $err"
flat="$(tr -d '\n' <<<"$half")"
run "${flat:0:80}" hint "$sample" --progress -
expect_status 1 "80 cells"
grep -q "the digit grid has 80 cells, not 81" <<<"$err" || fail "80 cells: $err"
run '' hint - --progress -
expect_status 2 "both from standard input"
run '' hint "$sample" --level 4
expect_status 2 "level 4"
run '' hint "$sample" --logic none
expect_status 2 "unknown logic"
run '' hint "$work/missing.txt"
expect_status 1 "missing puzzle"

finish "hint: all good"
