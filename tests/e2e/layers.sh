#!/usr/bin/env bash
# The include lines of src/ run down the layers, and the check that says so catches an upward include.
# Usage: layers.sh <killer-sudoku binary> <source dir>
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/harness.sh"
check="$source_dir/scripts/check-layers.sh"

"$check" "$source_dir/src" || fail "the project's includes break the layers"

# plant <file> <include>: a copy of src/ with one extra include line; the check must refuse it and name it.
plant() {
  rm -rf "$work/src"
  cp -r "$source_dir/src" "$work/src"
  printf '#include "%s"\n' "$2" >>"$work/src/$1"
  if output="$("$check" "$work/src")"; then
    fail "an include of $2 from $1 went unnoticed"
  else
    grep -qF "$1: includes $2" <<<"$output" || fail "the report does not name $1 -> $2: $output"
  fi
}
plant core/Board.h deductions/Singles.h
plant deductions/Singles.cpp shell/SolveLoop.h
plant display/BoardContents.cpp deductions/QuarterTurn.h
plant subsets/NakedSubsets.cpp linebox/FishPatterns.h
plant linebox/FishPatterns.cpp subsets/NakedSubsets.h

finish "layers: every include runs downward, and planted upward ones are caught"
