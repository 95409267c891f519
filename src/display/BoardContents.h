#pragma once
// The solver state drawn into the grids that drawBoardGrid laid out: options panel, cage sums and outlines,
// candidate marks, placed digits. Nothing is cleared first; every element repaints all of its own pixels, so
// the new board replaces the old one.

#include "core/SolverState.h"
#include "display/Console.h"

namespace ks {

// The board drawn with the console's primitives, element by element. This is what the board looks like; the
// board painter (BoardPainter.h) copies the same pixels faster.
void renderBoard(Console& console, const SolverState& state);

// The pieces renderBoard is made of, each drawn as renderBoard draws it.
void drawCageSums(Console& console, const SolverState& state);
void drawCageOutlines(Console& console, const CageMap& cages);
// A black ring at the centre of mark d (1..9) of cell (c, r), then the mark, blue when open.
void drawMark(Console& console, int c, int r, int d, bool open);
// The placed digit of cell (c, r) in the SolutionGrid, an empty box for 0.
void drawPlacedDigit(Console& console, int c, int r, int digit);

}  // namespace ks
