#pragma once
// The solver state drawn into the grids that drawBoardGrid laid out: options panel, cage sums and outlines,
// candidate marks, placed digits. Nothing is cleared first; every element repaints all of its own pixels, so
// the new board replaces the old one.

#include "core/SolverState.h"
#include "display/Console.h"

namespace ks {

void renderBoard(Console& console, const SolverState& state);

}  // namespace ks
