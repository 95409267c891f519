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
  mkdir -p "$(dirname "$work/src/$1")"  # the killer tier's folder may have no files yet
  printf '#include "%s"\n' "$2" >>"$work/src/$1"
  if output="$("$check" "$work/src")"; then
    fail "an include of $2 from $1 went unnoticed"
  else
    grep -qF "$1: includes $2" <<<"$output" || fail "the report does not name $1 -> $2: $output"
  fi
}
# Every folder refuses an include from a folder above it or beside it.
plant core/Board.h deductions/Singles.h
plant core/Result.h io/WholeFile.h
plant deductions/Singles.cpp solve/SolveLoop.h
plant display/BoardContents.cpp deductions/QuarterTurn.h
plant subsets/NakedSubsets.cpp linebox/FishPatterns.h
plant linebox/FishPatterns.cpp subsets/NakedSubsets.h
plant killer/Planted.cpp solve/SolveLoop.h
plant killer/Planted.cpp deductions/Singles.h
plant explain/SolveExplanation.cpp deductions/Singles.h
plant formats/PuzzleFileReader.cpp io/PuzzleLoader.h
plant search/ExactSolver.cpp formats/PuzzleFileReader.h
plant solve/SolveLoop.cpp explain/SolveExplanation.h
plant solve/Grading.cpp search/ExactSolver.h
plant solve/CubeLine.cpp formats/FormatText.h
plant io/PuzzleLoader.cpp solve/SolveLoop.h
plant io/Output.cpp display/Console.h
plant explain/SolveExplanation.cpp io/Output.h
plant explain/CellNames.cpp formats/FormatText.h
plant tools/check/CheckCommand.cpp app/CommandLine.h
plant display/VectorBoard.cpp tools/SubCommands.h
plant app/CommandLine.cpp tools/SubCommands.h
plant app/RunProgram.cpp tools/grade/GradeRun.h

# ... and the includes the table allows pass: app/main.cpp may reach the tools, a tool the solve and io.
allow() {
  rm -rf "$work/src"
  cp -r "$source_dir/src" "$work/src"
  printf '#include "%s"\n' "$2" >>"$work/src/$1"
  "$check" "$work/src" >/dev/null || fail "an include of $2 from $1 was refused"
}
allow app/main.cpp tools/grade/GradeRun.h
allow tools/check/CheckCommand.cpp explain/SolveExplanation.h
allow tools/check/CheckCommand.cpp display/BoardPicture.h
allow explain/SolveExplanation.cpp solve/CubeLine.h

finish "layers: every include runs downward, and planted upward ones are caught"
