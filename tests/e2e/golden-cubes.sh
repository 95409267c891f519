#!/usr/bin/env bash
# The cube lines of every sample puzzle under every key script of puzzles/golden/scripts.txt are exactly the
# ones kept in puzzles/golden/: the solver's order-exact output, pinned without pixels.
# Usage: golden-cubes.sh <killer-sudoku binary> <source dir>
# With KS_UPDATE_GOLDEN=1 it writes the files instead; only for a change of behaviour that is meant.
set -uo pipefail
binary="$(realpath "$1")"
golden="$2/puzzles/golden"
puzzles="$2/puzzles"
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

scripts=0
while IFS= read -r line; do
  case "$line" in '#'* | '') continue ;; esac
  name="${line%%:*}"
  keys="${line#*:}"
  scripts=$((scripts + 1))
  for puzzle in "$puzzles"/*.txt; do
    base="$(basename "$puzzle" .txt)"
    file="$golden/$base.$name.cube"
    actual="$(printf '%s' "$keys" | "$binary" "$puzzle" --headless --cube)"
    status=$?
    [ "$status" -eq 0 ] || fail "$base, script $name: exit status $status"
    if [ "${KS_UPDATE_GOLDEN:-0}" = 1 ]; then
      printf '%s\n' "$actual" >"$file"
    elif [ ! -f "$file" ]; then
      fail "$base, script $name: $file is missing"
    elif ! diff -q <(printf '%s\n' "$actual") "$file" >/dev/null; then
      fail "$base, script $name: the cube lines differ from $file"
      diff <(printf '%s\n' "$actual") "$file" | cut -c1-120 | head -n 6 >&2
    fi
  done
done <"$golden/scripts.txt"
[ "$scripts" -gt 0 ] || fail "no key script in $golden/scripts.txt"

[ "$failures" -eq 0 ] || exit 1
echo "golden cube lines: all match"
