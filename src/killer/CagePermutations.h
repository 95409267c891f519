#pragma once

#include "killer/TierTechnique.h"

namespace ks {

// cage-permutations: a digit stays in a cage cell only if the cage's open cells can take distinct digits, each
// from its own candidates, that reach the cage sum with that digit there. Stronger than the union of the
// sum combinations: a combination counts only where its digits can be spread over the cells. One sweep over
// the cages, one record per cage that lost a candidate.
template <DeductionSink Sink>
bool cagePermutations(SolverState& state, Sink& sink);

}  // namespace ks
