/*
 * Hands the shared group search a filter that passes only house groups not marked narrow. One form
 * searches without a cell set; the other first works out which cells differ from the settled board
 * and passes that set along.
 */
#include "killer/Wide45.h"

#include "killer/ExactGroups.h"

namespace ks {

namespace {

bool wideGroup(const HouseGroup& group) { return !group.narrow; }

}  // namespace

template <DeductionSink Sink>
bool wide45(SolverState& state, Sink& sink) {
  return searchGroups(state, sink, Technique::Wide45, 5, wideGroup);
}

template <DeductionSink Sink>
bool wide45WhereChanged(SolverState& state, const CandidateCube& settled, Sink& sink) {
  CellSet changed = cellsThatDiffer(state.cube, settled);
  return searchGroups(state, sink, Technique::Wide45, 5, wideGroup, &changed);
}

KS_TIER_INSTANTIATE(wide45);
template bool wide45WhereChanged<NoRecords>(SolverState&, const CandidateCube&, NoRecords&);
template bool wide45WhereChanged<DeductionLog>(SolverState&, const CandidateCube&, DeductionLog&);

}  // namespace ks
