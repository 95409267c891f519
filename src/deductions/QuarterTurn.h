#pragma once

#include "core/CellTurn.h"
#include "core/SolverState.h"

namespace ks {

// Turns the cage map and every cell of the candidate cube (placed digit and open digits together) a quarter
// turn clockwise; four turns restore the board. Cage sums are indexed by cage number and stay.
void turnBoard(SolverState& state);

// A quarter turn counter-clockwise: the board of three turnBoard calls in the work of one.
void turnBoardBack(SolverState& state);

}  // namespace ks
