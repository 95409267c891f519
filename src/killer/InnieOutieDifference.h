#pragma once

#include "killer/TierTechnique.h"

namespace ks {

// innie-outie-difference: for one to four houses of one kind, the innies minus the cells that the cages
// mostly inside put outside equal 45k minus those cages' sums (innies or outies alone are the cases with one
// side empty); a value stays only if some assignment satisfies that sum, cells differing only where they share
// a house or a cage. One sweep over those groups.
template <DeductionSink Sink>
bool innieOutieDifference(SolverState& state, Sink& sink);

// The same sweep over only the groups with a cell that `settled`, a board of the same solve on which it found
// nothing, holds otherwise.
template <DeductionSink Sink>
bool innieOutieDifferenceWhereChanged(SolverState& state, const CandidateCube& settled, Sink& sink);

}  // namespace ks
