#pragma once

#include "core/DeductionSink.h"
#include "core/SolverState.h"

namespace ks {

// A group that must hold digit d (a cage every one of whose digit sets holds d, or a house): d leaves every
// cell that sees all of the group's open places for d, across houses and cages alike. One record per group
// and digit that removed something. True when a flag fell.
template <DeductionSink Sink>
bool commonPeer(SolverState& state, Sink& sink);

}  // namespace ks
