#pragma once

#include "core/DeductionSink.h"
#include "core/SolverState.h"

namespace ks {

// Naked pairs, triples and quads (k = 2, 3, 4): k cells of a unit whose open digits together are exactly k
// digits keep those digits to themselves; every other cell of the unit loses them. Searches the columns, then
// the column-major boxes (SubsetUnits.h). A cell takes part when it held 2..k digits as its unit's search began
// (exactly 2 for pairs).
// One record per subset that removed a flag.
template <DeductionSink Sink>
void NakedSubsetSweep(SolverState& state, int k, Sink& sink);

}  // namespace ks
