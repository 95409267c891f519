#include "killer/Wide45.h"

#include "killer/ExactGroups.h"

namespace ks {

template <DeductionSink Sink>
bool wide45(SolverState& state, Sink& sink) {
  return searchGroups(state, sink, Technique::Wide45, 5, [](const HouseGroup& group) { return !group.narrow; });
}

KS_TIER_INSTANTIATE(wide45);

}  // namespace ks
