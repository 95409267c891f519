#pragma once
// The killer tier: the techniques that run after the pass loop, simplest first. A solve with the tier tries
// them in this order and applies the first that removes something, then goes back to the pass loop; so the
// order is the order of difficulty, and a new technique is one more line of the table.

#include <array>

#include "core/DeductionRecord.h"
#include "killer/CagePermutations.h"
#include "killer/CageSplit.h"
#include "killer/InnieOutieDifference.h"
#include "killer/MinMax.h"
#include "killer/TierTechnique.h"
#include "killer/Wide45.h"

namespace ks {

template <DeductionSink Sink>
struct TierStep {
  Technique technique;
  TierRun<Sink> run;
};

template <DeductionSink Sink>
inline constexpr std::array kKillerTier{
    TierStep<Sink>{Technique::CagePermutations, cagePermutations<Sink>},
    TierStep<Sink>{Technique::CageSplit, cageSplit<Sink>},
    TierStep<Sink>{Technique::MinMax, minMax<Sink>},
    TierStep<Sink>{Technique::InnieOutieDifference, innieOutieDifference<Sink>},
    TierStep<Sink>{Technique::Wide45, wide45<Sink>},
};

}  // namespace ks
