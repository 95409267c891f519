#!/usr/bin/env bash
# `killer-sudoku check` as a user runs it: exit statuses (0 all unique and sound, 1 otherwise, 2 a command
# line it cannot use), one JSON line per file, and the gave-up line of --timeout.
# Usage: check.sh <killer-sudoku binary> <source dir>
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/harness.sh"
puzzles="$source_dir/puzzles"

# check <args...>: the check sub-command with no input; sets out, err, status.
check() { run '' check "$@"; }

check "$puzzles/sample.txt" "$puzzles/mixed.txt"
expect_status 0 "two unique samples"
expect_line "  unique solution" "two unique samples"
expect_line "    968143752" "two unique samples"

# A sample with one sum raised: no solution, and the sums no longer add up to 405.
awk 'NR == 10 { print $0 + 1; next } { print }' "$puzzles/sample.txt" >"$work/raised.txt"
check "$puzzles/sample.txt" "$work/raised.txt"
expect_status 1 "one file without a solution"
expect_line "  no solution" "raised sum"
expect_line "  error: the cage sums add up to 406, 1 more than 405" "raised sum"

check --json "$puzzles/sample.txt" "$work/missing.txt" "$work/raised.txt"
expect_status 1 "json with a missing file"
[ "$(wc -l <<<"$out")" -eq 3 ] || fail "json: expected 3 lines, got: $out"
grep -q '"verdict":"unique"' <<<"$(sed -n 1p <<<"$out")" || fail "json line 1: $out"
grep -q '"verdict":"load-error"' <<<"$(sed -n 2p <<<"$out")" || fail "json line 2: $out"
grep -q '"verdict":"none"' <<<"$(sed -n 3p <<<"$out")" || fail "json line 3: $out"

check --timeout 0.01 "$puzzles/hard/k-34.txt"
expect_status 1 "timeout"
expect_line "  gave up after 0.01 s" "timeout"

check
expect_status 2 "no file"
[ -n "$err" ] && [ "$(wc -l <<<"$err")" -eq 1 ] || fail "no file: one line on stderr expected, got: $err"
check --timeout soon "$puzzles/sample.txt"
expect_status 2 "bad timeout"
check --timeout -1 "$puzzles/sample.txt"
expect_status 2 "negative timeout"
check --timeout nan "$puzzles/sample.txt"
expect_status 2 "timeout not a number"
check --timeout 1e300 "$puzzles/sample.txt"
expect_status 0 "timeout beyond any search"
check --bogus "$puzzles/sample.txt"
expect_status 2 "unknown option"
check --help
expect_status 0 "help"

# `check -` reads standard input once: the leading-blank warning comes from what was read, and a file that
# happens to be called "-" in the working folder is never opened.
lead="$(sed '2s/^/ /' "$puzzles/sample.txt")"
printf 'junk\n' >"$work/-"
cd "$work" || exit 1
run "$lead\n" check -
cd - >/dev/null || exit 1
grep -q "warning: grid line 2 starts with a blank" <<<"$out" || fail "check -: no leading-blank warning in: $out"
grep -q "cannot load" <<<"$out" && fail "check -: read the file called -: $out"

# A cage without a sum is a rule the import drops: the report and the JSON problems say so.
printf '.Cage~0~R1C1~R1C2.Cage~5~R2C1~R2C2' >"$work/sumless.iss"
check --json "$work/sumless.iss"
grep -q '"kind":"import","level":"warning","message":"the cage of r1c1 has no sum' <<<"$out" ||
  fail "dropped rule not in the JSON problems: $out"
check "$work/sumless.iss"
grep -q "  warning: the cage of r1c1 has no sum" <<<"$out" || fail "dropped rule not in the report: $out"

finish "check: all good"
