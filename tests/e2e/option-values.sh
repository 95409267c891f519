#!/usr/bin/env bash
# Every option reads its value one way, and a value it cannot use is named in one short line on standard error
# with status 2: the option, the value as typed, and what it takes.
# Usage: option-values.sh <killer-sudoku binary> <source dir>
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/harness.sh"
sample="$source_dir/puzzles/sample.txt"

# refused <expected stderr line> <args...>
refused() {
  local expected="$1"
  shift
  run '' "$@"
  expect_status 2 "$*"
  [ "$err" = "$expected" ] || fail "$*: stderr '$err', expected '$expected'"
}

refused "killer-sudoku check: --timeout: must be more than 0 (see --help)" check --timeout 0 "$sample"
refused "killer-sudoku check: --timeout: must be more than 0 (see --help)" check --timeout -1 "$sample"
refused "killer-sudoku check: --timeout: 'abc' is not a number of seconds (see --help)" check --timeout abc "$sample"
refused "killer-sudoku check: --timeout: '0x10' is not a number of seconds (see --help)" check --timeout 0x10 "$sample"
refused "killer-sudoku check: --timeout: ' 7' is not a number of seconds (see --help)" check --timeout ' 7' "$sample"
refused "killer-sudoku check: --timeout: 'nan' is not a number of seconds (see --help)" check --timeout nan "$sample"
refused "killer-sudoku grade: --jobs: must be from 1 to 1024 (see --help)" grade --jobs 0 "$sample"
refused "killer-sudoku grade: --jobs: 'two' is not a whole number (see --help)" grade --jobs two "$sample"
refused "killer-sudoku grade: --timeout: must be more than 0 (see --help)" grade --timeout 0 "$sample"
refused "killer-sudoku: --why: 'r01c1' is not a cell r1c1..r9c9 with an optional :DIGIT (see --help)" \
  "$sample" --headless --why r01c1
refused "killer-sudoku: --why: 'r3c4:' is not a cell r1c1..r9c9 with an optional :DIGIT (see --help)" \
  "$sample" --headless --why r3c4:

run '' check --timeout 2.5 "$sample"
expect_status 0 "a decimal timeout"
run '' check --timeout 1e300 "$sample"
expect_status 0 "a timeout beyond any search"
run '' "$sample" --headless --why R3C4:5
expect_status 0 "--why in upper case"

# grade: a puzzle on which all fourteen reach a contradiction says so, and --timeout gives up like check's.
awk 'NR == 10 { print $0 + 1; next } { print }' "$source_dir/puzzles/sample.txt" >"$work/raised.txt"
run '' grade "$work/raised.txt"
grep -q $'\tcontradiction\t' <<<"$out" || fail "grade: no contradiction in: $out"
run '' grade --json "$work/raised.txt"
grep -q '"contradiction":true' <<<"$out" || fail "grade --json: no contradiction in: $out"
run '' grade --timeout 0.001 --jobs 1 "$source_dir/tests/tools/grade/data/seed119.txt"
expect_status 1 "grade gave up"
grep -q $'\tgave up after 0.001 s\t' <<<"$out" || fail "grade --timeout: no gave-up row in: $out"

finish "option values: all good"
