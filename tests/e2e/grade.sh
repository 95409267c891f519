#!/usr/bin/env bash
# The grade sub-command of the built program: the table and --json, a file that does not load, the exit
# statuses, the same output for any number of jobs, and progress only on a terminal.
# Usage: grade.sh <killer-sudoku binary> <source dir>
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/harness.sh"
cd "$work"

puzzles=("$source_dir/tests/tools/grade/data/seed25.txt" "$source_dir/puzzles/sample.txt"
  "$source_dir/tests/tools/grade/data/seed30.txt" "$source_dir/puzzles/small-cages.txt"
  "$source_dir/tests/tools/grade/data/seed45.txt")

# grade <args...>: sets out, err, status.
grade() {
  "$binary" grade "$@" >"$work/out" 2>"$work/err"
  status=$?
  out="$(cat "$work/out")"
  err="$(cat "$work/err")"
}

# The table: a header, one row per file in command-line order, the load failure in its place, exit 1.
grade "${puzzles[0]}" missing.txt "${puzzles[@]:1}" --jobs 3
[ "$status" -eq 1 ] || fail "load failure: exit status $status, expected 1"
[ -z "$err" ] || fail "a pipe gets no progress, stderr was: $err"
[ "$(head -n 1 <<<"$out")" = $'file\tsolved_all\tcandidates_left\tpasses\tmin_switches\tsets\tsets_total\tcommon\tsolves\tms\trating' ] ||
  fail "header: $(head -n 1 <<<"$out")"
[ "$(wc -l <<<"$out")" -eq 7 ] || fail "expected a header and six rows: $out"
[ "$(awk -F'\t' 'NR > 1 { print $1 }' <<<"$out" | xargs -n1 basename | tr '\n' ' ')" = \
  "seed25.txt missing.txt sample.txt seed30.txt small-cages.txt seed45.txt " ] || fail "row order: $out"
[ "$(awk -F'\t' '{ print NF }' <<<"$out" | sort -u)" = "11" ] || fail "every row has eleven fields: $out"
grep -qxF $'missing.txt\t-\t-\t-\t-\tI can\'t find a file called missing.txt\t-\t-\t0\t-\t-' <<<"$out" ||
  fail "load failure row: $out"
grep -qP "^\Q${puzzles[0]}\E\tyes\t81\t\d+\t3\t\{b1,nq,ic\} \{b2,nq,ic\} \{b2,hq,ic\} \{np,nq,ic\} \{np,hq,ic\}\t5\t\{ic\}\t471\t[0-9.]+\t\d+$" <<<"$out" ||
  fail "row of seed25: $out"
grep -qP "^\Q${puzzles[2]}\E\tno\t339\t\d+\t-\tnot solved by the fourteen techniques\t0\t-\t1\t[0-9.]+\t\d+$" <<<"$out" ||
  fail "row of the unsolved seed30: $out"
grep -qP "^\Q${puzzles[3]}\E\tyes\t81\t\d+\t0\t\{\}\t1\t\{\}\t2\t" <<<"$out" || fail "row of small-cages: $out"

# All files loading: exit 0.
grade "${puzzles[@]}"
[ "$status" -eq 0 ] || fail "all loaded: exit status $status"

# The same rows and order for one job and for eight, apart from the time each file took.
without_time() { awk -F'\t' 'BEGIN { OFS = "\t" } { $10 = ""; print }' "$1"; }
for form in "" "--json"; do
  "$binary" grade "${puzzles[@]}" ${form} --jobs 1 >"$work/one" 2>/dev/null
  "$binary" grade "${puzzles[@]}" ${form} --jobs 8 >"$work/eight" 2>/dev/null
  if [ -z "$form" ]; then
    diff <(without_time "$work/one") <(without_time "$work/eight") >/dev/null || fail "table differs for --jobs 1 and 8"
  else
    diff <(sed 's/"ms":[0-9.e+-]*//' "$work/one") <(sed 's/"ms":[0-9.e+-]*//' "$work/eight") >/dev/null ||
      fail "--json differs for --jobs 1 and 8"
  fi
done

# --json: one object per file and line, with the fields and their types; a load failure has its message.
grade "${puzzles[@]}" missing.txt --json
[ "$status" -eq 1 ] || fail "--json load failure: exit status $status"
python3 - "$work/out" "${puzzles[@]}" <<'PY' || fail "--json objects"
import json, sys
lines = open(sys.argv[1]).read().splitlines()
files = sys.argv[2:] + ["missing.txt"]
assert len(lines) == len(files), lines
objects = [json.loads(line) for line in lines]
assert [o["file"] for o in objects] == files, objects
names = {"b1", "b2", "np", "hp", "nt", "ht", "nq", "hq", "xw", "sf", "jf", "io", "ic", "cc"}
for o in objects[:-1]:
    assert {"file", "solved_all", "candidates_left", "passes", "min_switches", "sets", "sets_total", "common",
            "solves", "ms", "rating"} <= o.keys(), o
    assert isinstance(o["rating"], int) and 10 <= o["rating"] <= 130, o
    assert isinstance(o["solved_all"], bool) and isinstance(o["passes"], int) and o["passes"] >= 1, o
    assert isinstance(o["ms"], (int, float)) and o["ms"] >= 0, o
    for s in o["sets"]:
        assert len(s) == o["min_switches"] and set(s) <= names, o
seed25, sample, seed30, small, seed45 = objects[:-1]
assert seed25["min_switches"] == 3 and seed25["sets_total"] == 5 and seed25["common"] == ["ic"], seed25
assert ["b1", "nq", "ic"] in seed25["sets"] and seed25["solves"] == 471, seed25
assert seed30["solved_all"] is False and seed30["min_switches"] is None and seed30["sets"] == [], seed30
assert seed30["candidates_left"] == 339 and seed30["common"] is None, seed30
assert small["min_switches"] == 0 and small["sets"] == [[]] and small["common"] == [], small
assert seed45["sets_total"] == 11 and len(seed45["sets"]) == 11 and seed45["common"] == [], seed45
assert objects[-1] == {"file": "missing.txt", "error": "I can't find a file called missing.txt"}, objects[-1]
PY

# Command lines it cannot use: exit 2 and one line on stderr.
for args in "" "--jobs 0 ${puzzles[1]}" "--jobs x ${puzzles[1]}" "--frobnicate ${puzzles[1]}"; do
  # shellcheck disable=SC2086
  grade $args
  [ "$status" -eq 2 ] || fail "'grade $args': exit status $status, expected 2"
  [ "$(wc -l <<<"$err")" -eq 1 ] && [ -n "$err" ] || fail "'grade $args': stderr was: $err"
  [ -z "$out" ] || fail "'grade $args': printed: $out"
done
grade --help
[ "$status" -eq 0 ] && grep -q -- "--jobs" <<<"$out" || fail "--help: status $status, out: $out"

# Output that cannot be written is no success (status 2, as for the other sub-commands).
if [ -w /dev/full ]; then
  "$binary" grade "${puzzles[1]}" >/dev/full 2>"$work/err"
  status=$?
  [ "$status" -eq 2 ] || fail "/dev/full: exit status $status, expected 2"
  grep -q "cannot write" "$work/err" || fail "/dev/full: stderr was: $(cat "$work/err")"
fi

# On a terminal, several files show progress on stderr; the rows stay on stdout.
if command -v script >/dev/null; then
  script -qec "'$binary' grade ${puzzles[*]} 2>'$work/tty-err' >'$work/tty-out'" /dev/null >/dev/null 2>&1
  # stderr was redirected to a file above, so it is no terminal: no progress either.
  [ ! -s "$work/tty-err" ] || fail "stderr to a file got progress: $(cat "$work/tty-err")"
  script -qec "'$binary' grade ${puzzles[*]} >'$work/tty-out'" /dev/null >"$work/tty" 2>&1
  grep -q "5/5 files" "$work/tty" || fail "no progress on a terminal: $(cat -v "$work/tty")"
  [ "$(wc -l <"$work/tty-out")" -eq 6 ] || fail "rows on a terminal run: $(cat "$work/tty-out")"
fi

# The README's example is this program's output (the ms column aside).
readme_block="$(awk '/^\$ killer-sudoku grade puzzles\/\*\.txt$/ { on = 1; next } on && /^```/ { exit } on' "$source_dir/README.md")"
(cd "$source_dir" && "$binary" grade puzzles/*.txt) >"$work/readme-now"
diff <(without_time <(printf '%s\n' "$readme_block")) <(without_time "$work/readme-now") >/dev/null ||
  fail "README example differs from the output: $(diff <(printf '%s\n' "$readme_block") "$work/readme-now")"

finish "grade: all checks passed"
