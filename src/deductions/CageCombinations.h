#pragma once

#include "core/DeductionSink.h"
#include "core/SolverState.h"

namespace ks {

// For every cage 1..cageCount in turn: with cc on, first the confinement scan (a digit whose open places in
// some column, row or box all lie in the cage must stand there: it leaves the cage's cells outside that unit
// and becomes required); then the cage keeps only the digits of its feasible sum combinations. Finally sets
// cageLayoutComplete, as worked out once for the puzzle. One record per confined digit and one per cage that
// lost a flag.
template <DeductionSink Sink>
void CageCombinationSweep(SolverState& state, Sink& sink);

}  // namespace ks
