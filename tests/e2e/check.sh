#!/usr/bin/env bash
# `killer-sudoku check` as a user runs it: exit statuses (0 all unique and sound, 1 otherwise, 2 a command
# line it cannot use), one JSON line per file, and the gave-up line of --timeout.
# Usage: check.sh <killer-sudoku binary> <source dir>
set -uo pipefail
binary="$(realpath "$1")"
source_dir="$2"
puzzles="$source_dir/puzzles"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# run <args...>: sets out, err, status.
run() {
  "$binary" check "$@" >"$work/out" 2>"$work/err"
  status=$?
  out="$(cat "$work/out")"
  err="$(cat "$work/err")"
}
expect_status() { [ "$status" -eq "$1" ] || fail "$2: exit status $status, expected $1 (stderr: $err)"; }
expect_line() { grep -qxF -- "$1" <<<"$out" || fail "$2: no line '$1' in: $out"; }

run "$puzzles/sample.txt" "$puzzles/mixed.txt"
expect_status 0 "two unique samples"
expect_line "  unique solution" "two unique samples"
expect_line "    968143752" "two unique samples"

# A sample with one sum raised: no solution, and the sums no longer add up to 405.
awk 'NR == 10 { print $0 + 1; next } { print }' "$puzzles/sample.txt" >"$work/raised.txt"
run "$puzzles/sample.txt" "$work/raised.txt"
expect_status 1 "one file without a solution"
expect_line "  no solution" "raised sum"
expect_line "  error: the cage sums add up to 406, 1 more than 405" "raised sum"

run --json "$puzzles/sample.txt" "$work/missing.txt" "$work/raised.txt"
expect_status 1 "json with a missing file"
[ "$(wc -l <<<"$out")" -eq 3 ] || fail "json: expected 3 lines, got: $out"
grep -q '"verdict":"unique"' <<<"$(sed -n 1p <<<"$out")" || fail "json line 1: $out"
grep -q '"verdict":"load-error"' <<<"$(sed -n 2p <<<"$out")" || fail "json line 2: $out"
grep -q '"verdict":"none"' <<<"$(sed -n 3p <<<"$out")" || fail "json line 3: $out"

run --timeout 0.01 "$puzzles/hard/k-34.txt"
expect_status 1 "timeout"
expect_line "  gave up after 0.01 s" "timeout"

run
expect_status 2 "no file"
[ -n "$err" ] && [ "$(wc -l <<<"$err")" -eq 1 ] || fail "no file: one line on stderr expected, got: $err"
run --timeout soon "$puzzles/sample.txt"
expect_status 2 "bad timeout"
run --timeout -1 "$puzzles/sample.txt"
expect_status 2 "negative timeout"
run --timeout nan "$puzzles/sample.txt"
expect_status 2 "timeout not a number"
run --timeout 1e300 "$puzzles/sample.txt"
expect_status 0 "timeout beyond any search"
run --bogus "$puzzles/sample.txt"
expect_status 2 "unknown option"
run --help
expect_status 0 "help"

[ "$failures" -eq 0 ] || exit 1
echo "check: all good"
