#pragma once
// A solve as the user sees it: the solve of SolveLoop.h, then the board drawn and "Fatal" shown or erased.

#include "core/SolverState.h"
#include "display/BoardPainter.h"
#include "display/Console.h"
#include "solve/Logic.h"

namespace ks {

// Sets the fatal flag and shows "Fatal" (red, with a beep) at row 23, column 34, or erases it.
void checkContradiction(SolverState& state, Console& console);
// The same for a contradiction already found.
void showContradiction(SolverState& state, bool contradiction, Console& console);

// Solve from scratch, draw the board (with the painter, prepared for the state's puzzle), check for a
// contradiction.
void SolveDriver(SolverState& state, Console& console, const BoardPainter& painter, Logic logic = Logic::Panel);

}  // namespace ks
