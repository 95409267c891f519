#!/usr/bin/env bash
# The generate sub-command of the built program: JSON Lines that check and grade read back from standard
# input (every puzzle unique), the same puzzles for any --jobs and --start, puzzle texts in a format, one file
# per puzzle with -o DIR/, one file written whole with -o FILE, and impossible requests refused at once.
# Usage: generate.sh <killer-sudoku binary> <source dir>
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/harness.sh"
cd "$work"

# Everything but the time each puzzle took.
without_ms() { sed -E 's/,"ms":[0-9.e+-]+//' "$@"; }

run "" generate --level medium --count 6 --seed 9 --json --jobs 1
expect_status 0 "six medium puzzles"
printf '%s\n' "$out" >one.jsonl
[ "$(wc -l <one.jsonl)" -eq 6 ] || fail "six lines expected: $out"
[ -z "$err" ] || fail "a pipe gets no progress, stderr was: $err"
for field in seed index puzzle solution cages rating level hardest techniques tries ms; do
  grep -q "\"$field\":" <<<"$(head -n 1 one.jsonl)" || fail "no field $field in: $(head -n 1 one.jsonl)"
done
[ "$(grep -c '"level":"medium"' one.jsonl)" -eq 6 ] || fail "every puzzle is medium: $out"

"$binary" check - --json <one.jsonl >check.out
[ $? -eq 0 ] || fail "check - says a generated puzzle is not good: $(cat check.out)"
[ "$(grep -c '"verdict":"unique"' check.out)" -eq 6 ] || fail "six unique verdicts expected: $(cat check.out)"
grep -q '"file":"seed 9 #5"' check.out || fail "puzzles are named by seed and index: $(cat check.out)"
"$binary" grade - <one.jsonl >grade.out || fail "grade - failed: $(cat grade.out)"
[ "$(grep -c $'^seed 9 #[0-5]\tyes\t81' grade.out)" -eq 6 ] || fail "grade solves all six: $(cat grade.out)"

"$binary" solve - --json <one.jsonl >solve.out || fail "solve - failed: $(cat solve.out)"
[ "$(grep -c '"solved":true' solve.out)" -eq 6 ] || fail "solve solves all six: $(cat solve.out)"
grep -q '"file":"seed 9 #0"' solve.out || fail "solve names the puzzles by seed and index: $(cat solve.out)"

run "" generate --level medium --count 6 --seed 9 --json --jobs 8
[ "$(without_ms <<<"$out")" = "$(without_ms one.jsonl)" ] || fail "--jobs 8 made other puzzles"
run "" generate --level medium --count 2 --start 4 --seed 9 --json --jobs 2
[ "$(without_ms <<<"$out")" = "$(tail -n 2 one.jsonl | without_ms)" ] || fail "--start 4 made other puzzles"

# Puzzle texts: a PuzzleFile is nine grid lines and one sum per cage; -o DIR/ writes one file a puzzle.
run "" generate --level hard --count 2 --seed 3 -o "$work/puzzles/"
expect_status 0 "two files"
[ -z "$out" ] || fail "-o DIR/ writes nothing to standard output: $out"
for index in 0 1; do
  file="$work/puzzles/3-$index.txt"
  [ -f "$file" ] || { fail "no $file"; continue; }
  "$binary" check "$file" >/dev/null || fail "$file is not a unique puzzle"
done
run "" generate --level hard --seed 3 --to cages -o "$work/one.txt"
expect_status 0 "one file"
grep -qE '^[0-9]+: r[1-9]c' "$work/one.txt" || fail "--to cages: $(cat "$work/one.txt")"
[ -z "$(ls "$work" | grep -v -E '^(one\.txt|one\.jsonl|check\.out|grade\.out|solve\.out|puzzles|out|err)$')" ] ||
  fail "a temporary file was left behind: $(ls "$work")"

# Impossible requests: one line, exit 2, at once.
for request in "--cages 2-3" "--max-cage 1" "--switches b1,zz" "--level fiendish" "--level expert --logic panel" "--level extreme --logic panel" "--needs forcing --logic killer"; do
  # shellcheck disable=SC2086
  run "" generate $request
  expect_status 2 "generate $request"
  [ "$(wc -l <<<"$err")" -eq 1 ] || fail "generate $request: one line expected on stderr: $err"
  [ -z "$out" ] || fail "generate $request printed: $out"
done

# A target no puzzle meets in the time: the tries are said, exit 1.
run "" generate --switches b1,b2,np,hp,nt,ht,nq,hq,xw,sf,jf,io,ic,cc --timeout 0.2
expect_status 1 "a target out of reach"
grep -qE '^killer-sudoku generate: seed 1 #0: gave up after [0-9]+ tries in 0.2 s$' <<<"$err" || fail "give-up line: $err"

finish "generate: JSON Lines, check and grade read back, jobs and start, files, refusals"
