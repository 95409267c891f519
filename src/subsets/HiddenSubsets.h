#pragma once

#include "core/DeductionSink.h"
#include "core/SolverState.h"

namespace ks {

// Hidden pairs, triples and quads (k = 2, 3, 4): k digits that are open in exactly k cells of a unit taken
// together own those cells, which lose every other digit. Searches the columns, then the column-major boxes
// (SubsetUnits.h). A digit takes part when it was open in 2..k cells as its unit's search began (exactly 2 for
// pairs). Triples and quads also drop a set when one of its cells holds only one of its digits; pairs do not.
// One record per subset that removed a flag.
template <DeductionSink Sink>
void HiddenSubsetSweep(SolverState& state, int k, Sink& sink);

}  // namespace ks
