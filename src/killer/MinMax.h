#pragma once

#include "killer/TierTechnique.h"

namespace ks {

// min-max: in a sum the rule of 45 gives (signed, its cells not all in one house), a value v of a cell stays
// only if the other cells can still make up the rest: their least and greatest totals, where cells that must
// all differ are held to distinct digits, bound what they can reach. One sweep over the groups.
template <DeductionSink Sink>
bool minMax(SolverState& state, Sink& sink);

}  // namespace ks
