/*
 * Runs the rule-of-45 search over the groups marked narrow, skipping those with more than eight
 * open cells, either on the whole board or only around changed cells.
 */
#include "killer/InnieOutieDifference.h"

#include "killer/ExactGroups.h"

namespace ks {

namespace {

bool narrowGroup(const HouseGroup& group) { return group.narrow; }

}  // namespace

template <DeductionSink Sink>
bool innieOutieDifference(SolverState& state, Sink& sink) {
  return searchGroups(state, sink, Technique::InnieOutieDifference, 8, narrowGroup);
}

template <DeductionSink Sink>
bool innieOutieDifferenceWhereChanged(SolverState& state, const CandidateCube& settled, Sink& sink) {
  // Passed by pointer because the sweep adds the cells of each group that removed something, so
  // later groups meeting them are searched too.
  CellSet changed = cellsThatDiffer(state.cube, settled);
  return searchGroups(state, sink, Technique::InnieOutieDifference, 8, narrowGroup, &changed);
}

KS_TIER_INSTANTIATE(innieOutieDifference);
template bool innieOutieDifferenceWhereChanged<NoRecords>(SolverState&, const CandidateCube&, NoRecords&);
template bool innieOutieDifferenceWhereChanged<DeductionLog>(SolverState&, const CandidateCube&, DeductionLog&);

}  // namespace ks
