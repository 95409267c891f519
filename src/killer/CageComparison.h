#pragma once

#include "core/DeductionSink.h"
#include "core/SolverState.h"

namespace ks {

// Two cages every cell of which sees every cell of the other (in one house, say) hold no digit in common: a
// digit set of the one that meets every set the other can still take is dropped, and the cage's cells keep
// the digits of the sets left. One record per cage and partner that removed something. True when a flag fell.
template <DeductionSink Sink>
bool cageComparison(SolverState& state, Sink& sink);

}  // namespace ks
