#pragma once
// What every technique of the killer tier looks like. A tier technique runs only where the pass loop has
// reached its fixed point, always on the board as stored (quarterTurns == 0). It removes candidates and never
// places a digit (the singles of the next pass do that), reports each deduction to its sink like the
// techniques of the pass (begin, addCell, keepOnlyNoted, endDeduction), and returns whether it removed at
// least one candidate.
//
//   template <DeductionSink Sink> bool someTechnique(SolverState& state, Sink& sink);
//
// Each one is defined in its own .cpp and instantiated there for both sinks (kTierSinks below).

#include "core/DeductionLog.h"
#include "core/DeductionSink.h"
#include "core/SolverState.h"

namespace ks {

template <DeductionSink Sink>
using TierRun = bool (*)(SolverState&, Sink&);

// The same sweep over only the groups with a cell that `settled` holds otherwise, where `settled` is a board of
// the same solve on which the whole tier found nothing: the same deductions, for the techniques whose every
// deduction depends on one group's cells alone.
template <DeductionSink Sink>
using TierRunWhereChanged = bool (*)(SolverState&, const CandidateCube& settled, Sink&);

// Instantiates a tier technique for the plain solve and for an explained one.
#define KS_TIER_INSTANTIATE(name)                          \
  template bool name<NoRecords>(SolverState&, NoRecords&); \
  template bool name<DeductionLog>(SolverState&, DeductionLog&)

}  // namespace ks
