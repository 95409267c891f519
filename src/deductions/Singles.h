#pragma once

#include "core/DeductionSink.h"
#include "core/SolverState.h"

namespace ks {

// Each XReporting below is X reporting every deduction to the log of an explained solve; its NoRecords
// overload is X itself, so code written over both sinks costs nothing in the plain solve.
class DeductionLog;

// Places digit d in cell (column, row): it becomes the cell's only open digit and leaves every other cell of the
// cell's column, row, box and cage (cage 0 joins no cells).
void placeDigit(SolverState& state, int column, int row, int d);

// Places every unsolved cell with exactly one open digit, columns left to right, each top to bottom; a
// placement is seen by the cells visited after it.
void NakedSingleSweep(SolverState& state);
void NakedSingleSweepReporting(SolverState& state, DeductionLog& log);
inline void NakedSingleSweepReporting(SolverState& state, NoRecords&) { NakedSingleSweep(state); }

// Places a digit open in exactly one cell of a column, then of a box (boxes walked column-major). The digit
// tally of a unit is taken once when the unit starts.
void HiddenSingleSweep(SolverState& state);
void HiddenSingleSweepReporting(SolverState& state, DeductionLog& log);
inline void HiddenSingleSweepReporting(SolverState& state, NoRecords&) { HiddenSingleSweep(state); }

}  // namespace ks
