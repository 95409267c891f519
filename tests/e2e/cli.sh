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

# --png takes no option as its FILE; --scale takes a whole decimal number of 1 or more. Each is refused with
# one line and status 2 before anything runs.
run '' --png --cube "$sample" --headless
expect_status 2 "--png followed by an option"
grep -qF 'missing FILE' <<<"$err" || fail "--png followed by an option: reason was: $err"
[ -e "$work/--cube" ] && fail "--png followed by an option: wrote a file named --cube"
for scale in 0x10 1.5 ' 7' '+3' '' -2; do
  run '' --scale "$scale" "$sample" --headless
  expect_status 2 "--scale '$scale'"
  grep -qF 'not a whole number' <<<"$err" || fail "--scale '$scale': reason was: $err"
  [ "$(wc -l <<<"$err")" -eq 1 ] || fail "--scale '$scale': reason was not one line: $err"
done
run '' --scale 0 "$sample" --headless
expect_status 2 "--scale 0"
run 'e' --scale 99999999999999999999 "$sample" --headless --cube
expect_status 0 "a huge --scale is no error (the window lowers it to what fits)"

# The --png FILE is tried at the start: a path that cannot be written fails before any solve, and the
# puzzle file itself is refused, however it is spelled.
run 'pa' "$sample" --headless --cube --png "$work/no/such/folder/board.png"
expect_status 2 "--png into a missing folder"
[ -z "$out" ] || fail "--png into a missing folder: solved before failing: $out"
grep -qF "cannot write $work/no/such/folder/board.png" <<<"$err" || fail "--png into a missing folder: reason was: $err"
cp "$sample" "$work/own.txt"
run 'e' own.txt --headless --png ./own.txt
expect_status 2 "--png naming the puzzle file"
grep -qF 'puzzle file' <<<"$err" || fail "--png naming the puzzle file: reason was: $err"
cmp -s "$sample" "$work/own.txt" || fail "--png naming the puzzle file: the puzzle file was changed"

# Output that cannot be written is an error: one line on stderr, status 2, for every kind of output, the
# program's and every sub-command's, into a full device and into a standard output closed at the start. Each
# case first writes something when it can, so that there is something to lose.
output_cases=(
  "--help"
  "--version"
  "$sample --headless --cube"
  "$sample --headless --text"
  "$sample --headless --explain"
  "$sample --headless --explain-json"
  "$sample --headless --why r1c1"
  "check $sample"
  "check --json $sample"
  "check --help"
  "grade $sample"
  "grade --json $sample"
  "convert $sample --to cages"
  "convert --help"
  "formats"
)
for args in "${output_cases[@]}"; do
  # shellcheck disable=SC2086  # the words of one case
  "$binary" $args </dev/null >"$work/written" 2>/dev/null
  status=$?
  expect_status 0 "$args into a file"
  [ -s "$work/written" ] || fail "$args into a file: wrote nothing"
  # shellcheck disable=SC2086
  "$binary" $args </dev/null >/dev/full 2>"$work/err"
  status=$?
  err="$(cat "$work/err")"
  expect_status 2 "$args into /dev/full"
  [ "$err" = "killer-sudoku: cannot write to standard output (No space left on device)" ] ||
    fail "$args into /dev/full: stderr was: $err"
  # shellcheck disable=SC2086
  "$binary" $args </dev/null >&- 2>"$work/err"
  status=$?
  err="$(cat "$work/err")"
  expect_status 2 "$args with standard output closed"
  [ "$err" = "killer-sudoku: cannot write to standard output (it was closed when the program started)" ] ||
    fail "$args with standard output closed: stderr was: $err"
done

# A closed standard input is an empty one; one that cannot be read (a directory) says so once and ends.
"$binary" "$sample" --headless --cube <&- >"$work/out" 2>"$work/err"
status=$?
expect_status 0 "closed standard input"
[ "$(wc -l <"$work/out")" -eq 1 ] || fail "closed standard input: expected one cube line: $(cat "$work/out")"
[ -s "$work/err" ] && fail "closed standard input: stderr was: $(cat "$work/err")"
"$binary" "$sample" --headless --cube <"$work/folder" >"$work/out" 2>"$work/err"
status=$?
expect_status 0 "a directory as standard input"
[ "$(wc -l <"$work/out")" -eq 1 ] || fail "a directory as standard input: expected one cube line: $(cat "$work/out")"
[ "$(cat "$work/err")" = "killer-sudoku: cannot read standard input (Is a directory); taken as its end" ] ||
  fail "a directory as standard input: stderr was: $(cat "$work/err")"

# A non-blocking standard input is waited for: the keys come after the program has started reading.
python3 - "$binary" "$sample" <<'PY' || fail "non-blocking standard input: the keys sent late were not all read"
import os, subprocess, sys, time
read_end, write_end = os.pipe()
os.set_blocking(read_end, False)
program = subprocess.Popen([sys.argv[1], sys.argv[2], "--headless", "--cube"], stdin=read_end,
                           stdout=subprocess.PIPE, stderr=subprocess.PIPE)
os.close(read_end)
time.sleep(0.3)
os.write(write_end, b"pa")
os.close(write_end)
out, err = program.communicate(timeout=60)
assert program.returncode == 0 and err == b"", (program.returncode, err)
assert len(out.splitlines()) == 3, out
PY

# A typed line without end keeps its memory bounded however long it gets (here: the bytes of /dev/zero).
"$binary" --headless </dev/zero >/dev/null 2>&1 &
endless=$!
# The resident size in kB once the program has read at least $1 bytes. The count includes what the start
# reads (libraries, and in the sanitizer build its own look at the memory map, about half a megabyte), so the
# first measure comes well after that, when only the typed line can still grow.
resident_after() {
  local until=$((SECONDS + 60))
  while [ "$(awk '/^rchar/ {print $2}' "/proc/$endless/io" 2>/dev/null || echo 0)" -lt "$1" ]; do
    ((SECONDS < until)) || return 1
    sleep 0.05
  done
  awk '/^VmRSS/ {print $2}' "/proc/$endless/status"
}
# A line kept whole would grow by the 4 MB read in between (at least 2 MB of it in pages touched).
if before=$(resident_after 2000000) && after=$(resident_after 6000000); then
  [ $((after - before)) -lt 1024 ] || fail "endless typed line: resident size grew from $before kB to $after kB"
else
  fail "endless typed line: the program did not read 6 MB of input within a minute"
fi
kill "$endless" 2>/dev/null
wait "$endless" 2>/dev/null

finish "all command-line checks passed"
