#pragma once

#include "core/DeductionSink.h"
#include "core/SolverState.h"

namespace ks {

// Every house holds five odd digits, k houses that do not overlap 5k. In such a region (each house; two or
// three rows of a band, two or three columns of a stack) the cages that lie inside it can take only some
// counts of odd digits (from their digit sets), the other cells zero or one; a count that the rest of the
// region cannot complete to 5k goes: the cage keeps the sets with the counts left, a cell its odd or its even
// digits. One record per region that removed something. True when a flag fell.
template <DeductionSink Sink>
bool parity(SolverState& state, Sink& sink);

}  // namespace ks
