#pragma once

#include <optional>
#include <string>

#include "app/CommandLoop.h"
#include "core/SolverState.h"
#include "display/Console.h"

namespace ks {

// How the program ended, as its exit status.
enum class ProgramEnd { Finished, LoadFailed };

// The screen of a loaded puzzle: blank, the end hint, the options panel, the grid lines, then the first solve
// and its board. The painter is prepared for the state's puzzle.
void startBoard(Console& console, SolverState& state, const BoardPainter& painter, Logic logic = Logic::Panel);

// The program's whole life: graphics mode, file name (asked for unless given), loading, the board, the first
// solve, then the command loop until "e". A load failure shows its message and waits for "e". A puzzle
// already imported from another format (see importProgramPuzzle) is played instead of loading the path.
ProgramEnd runProgram(Console& console, SolverState& state, const std::optional<std::string>& puzzlePath,
                      const SolveObserver& afterSolve, const std::optional<Puzzle>& imported = std::nullopt,
                      Logic logic = Logic::Panel);

}  // namespace ks
