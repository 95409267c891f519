#!/usr/bin/env bash
# Every file the program writes is written whole: a write that fails leaves the old file as it was (and no
# temporary file behind), two writers of one file leave one whole output, and "-" means standard output.
# Usage: whole-files.sh <killer-sudoku binary> <source dir>
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/harness.sh"
sample="$source_dir/puzzles/sample.txt"

# A file-size limit makes the write fail half way (EFBIG; the signal it would send is ignored); the message
# goes through a pipe, which no size limit stops.
printf 'the old content\n' >"$work/kept.txt"
(
  trap '' XFSZ
  ulimit -f 0
  exec "$binary" convert "$sample" --to cages -o "$work/kept.txt"
) 2>&1 | cat >"$work/err"
status="${PIPESTATUS[0]}"
err="$(cat "$work/err")"
expect_status 2 "convert -o over the size limit"
[ "$(cat "$work/kept.txt")" = "the old content" ] || fail "a failed convert -o changed the old file: $(cat "$work/kept.txt")"
grep -q "^killer-sudoku convert: cannot write $work/kept.txt: File too large$" <<<"$err" ||
  fail "no 'cannot write FILE: reason' line: $err"
leftovers="$(find "$work" -name '.kept.txt.*')"
[ -z "$leftovers" ] || fail "temporary files left behind: $leftovers"

run '' convert "$sample" --to cages -o "$work/no-such-folder/x.txt"
expect_status 2 "convert -o into a missing folder"
grep -q "cannot write $work/no-such-folder/x.txt: No such file or directory" <<<"$err" || fail "missing folder: $err"

# Two writers of one file, many times over: the file is always one of the two outputs, whole.
run '' convert "$sample" --to cages
cages="$out"
run '' convert "$sample" --to iss
iss="$out"
for round in $(seq 1 20); do
  "$binary" convert "$sample" --to cages -o "$work/both.txt" &
  "$binary" convert "$sample" --to iss -o "$work/both.txt" &
  wait
  written="$(cat "$work/both.txt")"
  [ "$written" = "$cages" ] || [ "$written" = "$iss" ] || fail "round $round: a mix of two outputs: $written"
done

# "-" is standard output, for -o and for --png; no file called "-" appears.
cd "$work" || exit 1
run '' convert "$sample" --to iss -o -
expect_status 0 "convert -o -"
[ "$out" = "$iss" ] || fail "convert -o - wrote: $out"
"$binary" "$sample" --headless --png - </dev/null >"$work/screen.png" 2>"$work/err"
[ "$(head -c 4 "$work/screen.png" | od -An -c | tr -d ' ')" = "211PNG" ] || fail "--png - wrote no PNG to standard output"
[ -e "$work/-" ] && fail "a file called - was made"
cd - >/dev/null || exit 1

finish "whole files: all good"
