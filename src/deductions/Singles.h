#pragma once

#include "core/DeductionSink.h"
#include "core/SolverState.h"

namespace ks {

// Places digit d in cell (column, row): it becomes the cell's only open digit and leaves every other cell of the
// cell's column, row, box and cage (cage 0 joins no cells).
void placeDigit(SolverState& state, int column, int row, int d);

// Places every unsolved cell with exactly one open digit, columns left to right, each top to bottom; a
// placement is seen by the cells visited after it.
template <DeductionSink Sink>
void NakedSingleSweep(SolverState& state, Sink& sink);

// Places a digit open in exactly one cell of a column, then of a box (boxes walked column-major). The digit
// tally of a unit is taken once when the unit starts.
template <DeductionSink Sink>
void HiddenSingleSweep(SolverState& state, Sink& sink);

}  // namespace ks
