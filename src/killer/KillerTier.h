#pragma once
// The killer tier: the techniques that run after the pass loop, simplest first. A solve with the tier tries
// them in this order and applies the first that removes something, then goes back to the pass loop; so the
// order is the order of difficulty, and a new technique is one more line of the table.

#include <array>

#include "core/DeductionRecord.h"
#include "killer/CageComparison.h"
#include "killer/CagePermutations.h"
#include "killer/CageSplit.h"
#include "killer/Chains.h"
#include "killer/CommonPeer.h"
#include "killer/InnieOutieDifference.h"
#include "killer/KillerSubset.h"
#include "killer/Leftovers.h"
#include "killer/MinMax.h"
#include "killer/OverlappingSums.h"
#include "killer/Parity.h"
#include "killer/TierTechnique.h"
#include "killer/Wide45.h"

namespace ks {

template <DeductionSink Sink>
struct TierStep {
  Technique technique;
  TierRun<Sink> run;
  TierRunWhereChanged<Sink> runWhereChanged = nullptr;  // where the technique has such a sweep
};

template <DeductionSink Sink>
inline constexpr std::array kKillerTier{
    TierStep<Sink>{Technique::CagePermutations, cagePermutations<Sink>},
    TierStep<Sink>{Technique::CageSplit, cageSplit<Sink>},
    TierStep<Sink>{Technique::MinMax, minMax<Sink>, minMaxWhereChanged<Sink>},
    TierStep<Sink>{Technique::InnieOutieDifference, innieOutieDifference<Sink>, innieOutieDifferenceWhereChanged<Sink>},
    TierStep<Sink>{Technique::Wide45, wide45<Sink>, wide45WhereChanged<Sink>},
    TierStep<Sink>{Technique::CageComparison, cageComparison<Sink>},
    TierStep<Sink>{Technique::CommonPeer, commonPeer<Sink>},
    TierStep<Sink>{Technique::Leftovers, leftovers<Sink>},
    TierStep<Sink>{Technique::Parity, parity<Sink>},
    TierStep<Sink>{Technique::KillerSubset, killerSubset<Sink>},
    TierStep<Sink>{Technique::Chains, chains<Sink>},
    // Not harder than chains to follow, but it costs milliseconds a call where chains cost microseconds.
    TierStep<Sink>{Technique::OverlappingSums, overlappingSums<Sink>, overlappingSumsWhereChanged<Sink>},
};
// Forcing comes after the table, only with the whole tier asked for: it needs the solve layer's own
// deductions to follow its assumptions (killer/Forcing.h), so it is called there.

}  // namespace ks
