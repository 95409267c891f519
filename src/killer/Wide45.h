#pragma once

#include "killer/TierTechnique.h"

namespace ks {

// wide-45: the rule of 45 over any set of houses that do not overlap (rows with boxes of other bands, columns
// with boxes of other stacks, five or more of one kind, any of these less a nine-cell cage), for groups of up to five
// open cells, searched exactly like innie-outie-difference. The groups are worked out once per puzzle; placed cells
// drop out.
template <DeductionSink Sink>
bool wide45(SolverState& state, Sink& sink);

// The same sweep over only the groups with a cell that `settled`, a board of the same solve on which it found
// nothing, holds otherwise.
template <DeductionSink Sink>
bool wide45WhereChanged(SolverState& state, const CandidateCube& settled, Sink& sink);

}  // namespace ks
