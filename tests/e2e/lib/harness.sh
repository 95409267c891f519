# Sourced by the end-to-end scripts (each is run as `script <killer-sudoku binary> <source dir>`).
# Sets binary and source_dir from those arguments, makes the scratch directory $work (removed at exit) and
# gives the failure tally (fail), the program runner (run), checks of its result (expect_status,
# expect_line) and the end of a script (finish).
binary="$(realpath "$1")"
source_dir="$(realpath "$2")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# run <stdin text> <args...>: runs the program on that input; sets out, err and status.
run() {
  local input="$1"
  shift
  printf '%b' "$input" | "$binary" "$@" >"$work/out" 2>"$work/err"
  status=$?
  out="$(cat "$work/out")"
  err="$(cat "$work/err")"
}

# expect_status <status> <what>, expect_line <line> <what>: checks of the last run.
expect_status() { [ "$status" -eq "$1" ] || fail "$2: exit status $status, expected $1 (stderr: $err)"; }
expect_line() { grep -qxF -- "$1" <<<"$out" || fail "$2: no line '$1' in: $out"; }

# finish <summary>: status 1 after any failure, else the summary line.
finish() {
  [ "$failures" -eq 0 ] || exit 1
  echo "$1"
}
