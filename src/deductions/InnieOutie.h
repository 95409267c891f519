#pragma once

#include "core/DeductionSink.h"
#include "core/SolverState.h"

namespace ks {

// Each XReporting below is X reporting every deduction to the log of an explained solve; its NoRecords
// overload is X itself, so code written over both sinks costs nothing in the plain solve.
class DeductionLog;

// The rule of 45 over sets of one to four columns, rows and boxes: the innie and outie groups that lie in one
// row, column or box are restricted to their sum combinations (io: groups of one cell, ic: one to eight).
// Runs the column families on the board as stored, then turned once (the rows), then the box families; the
// board ends as it started. The caller checks cageLayoutComplete and the switches. One record per group that
// lost a flag.
void InnieOutieSweep(SolverState& state);
void InnieOutieSweepReporting(SolverState& state, DeductionLog& log);
inline void InnieOutieSweepReporting(SolverState& state, NoRecords&) { InnieOutieSweep(state); }

}  // namespace ks
