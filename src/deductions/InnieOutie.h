#pragma once

#include "core/DeductionSink.h"
#include "core/SolverState.h"

namespace ks {

// The rule of 45 over sets of one to four columns, rows and boxes: the innie and outie groups that lie in one
// row, column or box are restricted to their sum combinations (io: groups of one cell, ic: one to eight).
// Runs the column families on the board as stored, then turned once (the rows), then the box families; the
// board ends as it started. The caller checks cageLayoutComplete and the switches. One record per group that
// lost a flag.
template <DeductionSink Sink>
void InnieOutieSweep(SolverState& state, Sink& sink);

}  // namespace ks
