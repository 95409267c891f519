#include "killer/InnieOutieDifference.h"

#include "killer/ExactGroups.h"

namespace ks {

template <DeductionSink Sink>
bool innieOutieDifference(SolverState& state, Sink& sink) {
  return searchGroups(state, sink, Technique::InnieOutieDifference, 8,
                      [](const HouseGroup& group) { return group.narrow; });
}

KS_TIER_INSTANTIATE(innieOutieDifference);

}  // namespace ks
