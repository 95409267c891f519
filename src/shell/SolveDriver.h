#pragma once

#include "display/Console.h"
#include "shell/SolverState.h"

namespace ks {

// One application of every technique, in the fixed order of a pass, each behind its switch.
void TechniquePass(SolverState& state);

// From every digit open to the point where a whole pass removes nothing; no drawing.
void solvePuzzle(SolverState& state);

// A cell with no open digit, or a digit with no open cell in some column, row or box.
bool hasContradiction(const SolverState& state);

// Sets the fatal flag and shows "Fatal" (red, with a beep) at row 23, column 34, or erases it.
void checkContradiction(SolverState& state, Console& console);

// A whole solve as the user sees it: solve from scratch, draw the board, check for a contradiction.
void SolveDriver(SolverState& state, Console& console);

}  // namespace ks
