#!/usr/bin/env bash
# The command-line contract of the built program, run headless: prompts, failure messages, beeps, exit
# statuses, cube lines, --text, --png, --help and --version.
# Usage: cli.sh <killer-sudoku binary> <source dir>
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/harness.sh"
sample="$source_dir/puzzles/sample.txt"
cd "$work"


# A name of nine characters is refused: the prompt comes again right behind it and wraps at column 40.
run 'puzzle123\nabc\n' --headless --text
expect_status 1 "missing file"
expected_rows=$'enter filename (max 8 characters):\n? puzzle123enter filename (max 8 charact\ners):\n? abc\nI can\'t find a file called abc.txt\npress e to finish'
[ "$(head -n 6 <<<"$out")" = "$expected_rows" ] || fail "missing file: text rows were: $out"
rows="$(wc -l <"$work/out")"
[ "$rows" -eq 25 ] || fail "missing file: --text printed $rows rows, expected 25"
[ "$err" = "beep" ] || fail "missing file: stderr was '$err', expected one beep line"

# A carriage return before the line feed of the typed line is dropped; ".txt" typed is not doubled.
run 'zz.txt\r\n' --headless --text
expect_line "I can't find a file called zz.txt" "typed CR LF"

# A puzzle given on the command line is opened as it stands, with nothing appended.
run '' none --headless --text
expect_status 1 "missing argument file"
expect_line "I can't find a file called none" "missing argument file"

# A directory is no file name; a file too short is invalid. End of input stands for "e".
mkdir "$work/folder"
run '' "$work/folder" --headless --text
expect_status 1 "directory"
expect_line "bad filename. press e to finish" "directory"
printf '0102\r\n' >"$work/short.txt"
run '' "$work/short.txt" --headless --text
expect_status 1 "short file"
expect_line "invalid file. press e to finish" "short file"
[ "$err" = "beep" ] || fail "short file: stderr was '$err'"

# Three solves, three cube lines of 81 cells of 10 characters; "e" or the end of input ends with 0.
run 'ca' "$sample" --headless --cube
expect_status 0 "cube lines"
[ "$(wc -l <<<"$out")" -eq 3 ] || fail "cube lines: expected 3 lines, got: $out"
while read -r line; do
  grep -qE '^[0-9]{10}( [0-9]{10}){80}$' <<<"$line" || fail "cube lines: malformed line '$line'"
done <<<"$out"
run 'e' "$sample" --headless --cube
expect_status 0 "end key"
[ "$(wc -l <<<"$out")" -eq 1 ] || fail "end key: expected 1 cube line, got: $out"

# The board screen: the first text row and the PNG of the canvas.
run 'xa' "$sample" --headless --text --png "$work/board.png"
expect_status 0 "board"
expect_line "Press e to end" "board"
python3 - "$work/board.png" <<'PY' || fail "board: PNG is not 320 x 200"
import struct, sys
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n"
width, height = struct.unpack(">II", data[16:24])
assert (width, height) == (320, 200), (width, height)
PY

# A command line the program cannot use: one line of reason, exit 2.
run '' --no-such-option
expect_status 2 "bad option"
[ "$(wc -l <<<"$err")" -eq 1 ] || fail "bad option: reason was not one line: $err"
run '' --png
expect_status 2 "option without value"

run '' --help
expect_status 0 "help"
for word in --headless --cube --text --png --scale PUZZLE; do
  grep -qF -- "$word" <<<"$out" || fail "help: does not mention $word"
done
grep -qE '^ +p +np +naked pairs' <<<"$out" || fail "help: does not list the key table"
run '' --version
expect_status 0 "version"
grep -qE '^killer-sudoku [0-9]' <<<"$out" || fail "version: printed '$out'"

finish "all command-line checks passed"
