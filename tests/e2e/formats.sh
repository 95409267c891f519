#!/usr/bin/env bash
# The formats on the command line: `convert` and `formats` exit statuses and output, and a PUZZLE in another
# format given to the interactive program (imported, or refused before any window opens).
# Usage: formats.sh <killer-sudoku binary> <source dir>
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/harness.sh"
sample="$source_dir/puzzles/sample.txt"
cd "$work"

expect_err() { grep -qF -- "$1" <<<"$err" || fail "$2: no '$1' on stderr: $err"; }

# formats --json: one object per line with the name and example of each format, the same as the table.
run '' formats --json
expect_status 0 "formats --json"
[ "$(wc -l <<<"$out")" -eq 8 ] || fail "formats --json: expected 8 lines, got: $out"
for name in puzzlefile cages solo arrow ps fpuzzles sudokuwiki iss; do
  grep -q "^{\"name\":\"$name\",\"example\":\"" <<<"$out" || fail "formats --json: no $name in: $out"
done

# formats: one line per format, each with its name and an example.
run '' formats
expect_status 0 "formats"
[ "$(wc -l <<<"$out")" -eq 8 ] || fail "formats: expected 8 lines, got: $out"
for name in puzzlefile cages solo arrow ps fpuzzles sudokuwiki iss; do
  grep -qE "^$name +[^ ]" <<<"$out" || fail "formats: no line for $name"
done
run '' formats extra
expect_status 2 "formats with an argument"

# convert: every format and back to the PuzzleFile gives the sample's grid again.
for format in cages arrow ps fpuzzles sudokuwiki iss solo; do
  run '' convert "$sample" --to "$format" -o "$work/sample.$format"
  expect_status 0 "convert to $format"
  [ -z "$out" ] || fail "convert to $format -o: printed '$out'"
  run '' convert "$work/sample.$format" --to puzzlefile
  expect_status 0 "convert $format back"
  [ "$(head -n 1 <<<"$out")" = "010101020202030303" ] || fail "convert $format back: first line '$(head -n 1 <<<"$out")'"
done

# Standard input, a named source format, and a cage list typed by hand.
run '15: r1c1 r1c2\n# the rest is uncaged\n' convert - --to ps
expect_status 0 "convert from standard input"
[[ "$out" == 3x3::k:3840:3840:0:* ]] || fail "convert from standard input: '$out'"
run '15: r1c1 r1c2\n' convert - --from arrow --to ps
expect_status 1 "convert with the wrong --from"
expect_err "an arrow string has 81 cells" "convert with the wrong --from"

# Refusals: the import (status 1, the reason named), a writer that cannot hold the puzzle, unreadable input.
printf '3x3:d:k:%s' "$(printf '5120:%.0s' $(seq 81))" >"$work/diagonal.txt"
run '' convert "$work/diagonal.txt" --to cages
expect_status 1 "convert a diagonal killer"
expect_err "the puzzle has diagonals, which this program cannot play" "convert a diagonal killer"
run '9: r1c1\n' convert - --to solo
expect_status 1 "solo cannot hold a one-cell cage"
expect_err "cannot write the puzzle as solo: a Solo ID cannot hold a one-cell cage" "solo writer"
run '' convert "$work/none.txt" --to cages
expect_status 1 "convert a missing file"
expect_err "I can't find a file called $work/none.txt" "convert a missing file"
run '10: r1c1\n10: r1c1\n' convert - --to cages
expect_status 1 "cage list error"
expect_err "line 2, column 5: r1c1 is already in the cage of line 1" "cage list error"

# A command line it cannot use.
run '' convert "$sample" --to nothing
expect_status 2 "unknown --to"
run '' convert "$sample"
expect_status 2 "missing --to"
run '' convert --to cages
expect_status 2 "missing PUZZLE"
run '' convert "$sample" --to cages -o "$work/no/such/folder/out.txt"
expect_status 2 "unwritable -o"
if [ -w /dev/full ]; then
  "$binary" convert "$sample" --to cages >/dev/full 2>"$work/err"
  status=$?
  expect_status 2 "convert to a full device"
fi

# The interactive program: an arrow string on the command line plays like its PuzzleFile.
"$binary" convert "$sample" --to arrow -o "$work/sample.arrow"
run 'e' "$work/sample.arrow" --headless --cube
expect_status 0 "arrow PUZZLE"
arrow_cube="$out"
run 'e' "$sample" --headless --cube
[ "$out" = "$arrow_cube" ] || fail "arrow PUZZLE: the cube line differs from the PuzzleFile's"

# A cage without a sum is a warning on standard error, and the program goes on.
printf '.Cage~0~R1C1~R1C2~R1C3.Cage~15~R2C1~R2C2' >"$work/warn.iss"
run 'e' "$work/warn.iss" --headless --cube
expect_status 0 "sum-less cage PUZZLE"
expect_err "killer-sudoku: $work/warn.iss: warning: the cage of r1c1 has no sum" "sum-less cage PUZZLE"

# A refused import: its reason on standard error and status 1 before any window, so no screen is printed.
run 'e' "$work/diagonal.txt" --headless --text
expect_status 1 "refused PUZZLE"
expect_err "the puzzle has diagonals" "refused PUZZLE"
[ -z "$out" ] || fail "refused PUZZLE: the program printed a screen: $out"

# A name typed at the prompt is always read as a PuzzleFile, whatever the file holds.
cp "$work/sample.arrow" "$work/arrow.txt"
run 'arrow\n' --headless --text
expect_status 1 "typed name of an arrow file"
grep -qxF "invalid file. press e to finish" <<<"$out" || fail "typed name of an arrow file: no board message in: $out"

# A file that is no format at all is still a PuzzleFile with its board message.
printf '0102\r\n' >"$work/short.txt"
run '' "$work/short.txt" --headless --text
expect_status 1 "short PuzzleFile"
grep -qxF "invalid file. press e to finish" <<<"$out" || fail "short PuzzleFile: no board message in: $out"

finish "formats: all checks passed"
