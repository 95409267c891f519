#!/usr/bin/env bash
# The cube lines of every sample puzzle under every key script of puzzles/golden/scripts.txt are exactly the
# ones kept in puzzles/golden/: the solver's order-exact output, pinned without pixels.
# Usage: golden-cubes.sh <killer-sudoku binary> <source dir>
# With KS_UPDATE_GOLDEN=1 it writes the files instead; only for a change of behaviour that is meant.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/harness.sh"
golden="$source_dir/puzzles/golden"
puzzles="$source_dir/puzzles"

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

finish "golden cube lines: all match"
