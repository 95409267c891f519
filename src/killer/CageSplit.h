#pragma once

#include "killer/TierTechnique.h"

namespace ks {

// cage-split: where a group the rule of 45 gives (innies or outies of a set of houses) is part of one cage,
// that part's sum is known, and so is the rest's (the cage sum minus it): both are filtered as cages of
// their own, as cage-permutations does. One sweep over the groups, one record per split that removed something.
template <DeductionSink Sink>
bool cageSplit(SolverState& state, Sink& sink);

}  // namespace ks
