#pragma once

#include "killer/TierTechnique.h"

namespace ks {

// min-max: in a sum the rule of 45 gives (signed, its cells not all in one house), a value v of a cell stays
// only if the other cells can still make up the rest: their least and greatest totals, where cells that must
// all differ are held to distinct digits, bound what they can reach. One sweep over the groups.
template <DeductionSink Sink>
bool minMax(SolverState& state, Sink& sink);

// The same sweep over only the groups with a cell that `settled` holds otherwise, where `settled` is a board
// of the same puzzle on which a sweep removed nothing and that the state's board lies within: on the other
// groups it would find nothing again. The assumptions of forcing, each a few cells away from the board they
// start from, pay for the groups they change.
template <DeductionSink Sink>
bool minMaxWhereChanged(SolverState& state, const CandidateCube& settled, Sink& sink);

}  // namespace ks
