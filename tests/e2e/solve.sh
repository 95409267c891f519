#!/usr/bin/env bash
# `killer-sudoku solve` as a user runs it: the table and the JSON fields, the logic and switch options, the
# explanation before each line, a file that does not load (exit 1) and command lines it cannot use (exit 2).
# Usage: solve.sh <killer-sudoku binary> <source dir>
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/harness.sh"
puzzles="$source_dir/puzzles"

solve() { run '' solve "$@"; }

# The fourteen solve the sample; the tier is needed for none of it.
solve "$puzzles/sample.txt" "$puzzles/hard49/k-31.txt"
expect_status 0 "two puzzles"
[ "$(head -n 1 <<<"$out")" = $'file\tsolved\tcandidates\tsteps\thardest\trating\tms\ttechniques' ] ||
  fail "header: $out"
grep -qP "^\Q$puzzles/sample.txt\E\tyes\t81\t\d+\tswordfish\t5\d\t[0-9.]+\tcage \d+," <<<"$out" || fail "sample row: $out"
grep -qP "^\Q$puzzles/hard49/k-31.txt\E\tno\t675\t\d+\t\S+\t130\t" <<<"$out" || fail "k-31 row, all fourteen: $out"

# The tier takes k-31 further than the fourteen, and the JSON carries every field.
solve "$puzzles/hard49/k-31.txt" "$puzzles/sample.txt" --logic killer --json
expect_status 0 "killer json"
/usr/bin/python3 - "$out" <<'PY' || fail "killer json: $out"
import json, sys
lines = [json.loads(line) for line in sys.argv[1].splitlines()]
assert len(lines) == 2, lines
k31, sample = lines
for o in lines:
    assert list(o.keys()) == ["file", "solved", "candidates_left", "candidates", "steps", "techniques", "hardest",
                              "rating", "ms"], o.keys()
    assert len(o["candidates"]) == 81 and sum(len(c) for c in o["candidates"]) == o["candidates_left"], o
    assert o["steps"] == sum(o["techniques"].values()), o
assert not k31["solved"] and k31["candidates_left"] < 675 and k31["rating"] == 130, k31
assert any(name in k31["techniques"] for name in ("cage-permutations", "cage-split", "min-max",
                                                  "innie-outie-difference", "wide-45")), k31
assert sample["solved"] and sample["candidates_left"] == 81 and all(len(c) == 1 for c in sample["candidates"])
PY

# --switches with panel logic: no switch on leaves the sample unsolved; the tier ignores the switches.
solve "$puzzles/sample.txt" --switches '' --json
expect_status 0 "no switches"
grep -q '"solved":false' <<<"$out" || fail "no switches should not solve the sample: $out"
solve "$puzzles/sample.txt" --switches '{ic}' --json
grep -q '"solved":true' <<<"$out" || fail "ic alone solves the sample: $out"
solve "$puzzles/sample.txt" --switches '' --logic killer --json
grep -q '"solved":true' <<<"$out" || fail "the killer logic turns all fourteen on: $out"

# --explain: the records of the solve, then its line.
solve "$puzzles/sample.txt" --explain
expect_status 0 "explain"
expect_line "solve 1" "explain"
[ "$(tail -n 1 <<<"$out" | cut -f1)" = "$puzzles/sample.txt" ] || fail "the table line comes last: $out"

solve "$puzzles/sample.txt" "$work/missing.txt"
expect_status 1 "a missing file"
grep -qP "^\Q$work/missing.txt\E\tunreadable\t" <<<"$out" || fail "missing file row: $out"

for bad in "--logic clever" "--switches b1,zz" "--jobs 0"; do
  # shellcheck disable=SC2086
  solve "$puzzles/sample.txt" $bad
  expect_status 2 "$bad"
done
solve
expect_status 2 "no file"

finish "solve: all checks passed"
