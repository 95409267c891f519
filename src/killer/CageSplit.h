#pragma once

#include "killer/TierTechnique.h"

namespace ks {

// cage-split: a group the rule of 45 gives (innies, outies or their difference over a set of houses) covers
// parts of cages. Where it is part of one cage, that part's sum is known, and so is the rest's (the cage sum
// minus it); where it covers parts of several, each part can only take the sums that the others' possible
// sums complete to the group's. Each cage is then filtered as cage-permutations does, its cells split into the
// part and the rest: a digit stays only in an assignment whose part sum is left. One sweep over the groups, one
// record per cage that lost a candidate.
template <DeductionSink Sink>
bool cageSplit(SolverState& state, Sink& sink);

}  // namespace ks
