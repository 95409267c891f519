#pragma once

#include "core/DeductionSink.h"
#include "core/SolverState.h"

namespace ks {

// Each XReporting below is X reporting every deduction to the log of an explained solve; its NoRecords
// overload is X itself, so code written over both sinks costs nothing in the plain solve.
class DeductionLog;

// For every cage 1..cageCount in turn: with cc on, first the confinement scan (a digit whose open places in
// some column, row or box all lie in the cage must stand there: it leaves the cage's cells outside that unit
// and becomes required); then the cage keeps only the digits of its feasible sum combinations. Finally sets
// cageLayoutComplete, as worked out once for the puzzle. One record per confined digit and one per cage that
// lost a flag.
void CageCombinationSweep(SolverState& state);
void CageCombinationSweepReporting(SolverState& state, DeductionLog& log);
inline void CageCombinationSweepReporting(SolverState& state, NoRecords&) { CageCombinationSweep(state); }

}  // namespace ks
