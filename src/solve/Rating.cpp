/*
 * Boils the per-technique use counts of a solve down to one number. ratingOf picks the top
 * technique through hardestTechnique, and techniqueLevel supplies the scale both compare by. No
 * state is held, so the result depends on the counts and the solved flag alone.
 */
#include "solve/Rating.h"

#include <algorithm>

namespace ks {

int techniqueLevel(Technique technique) {
  switch (technique) {
    case Technique::Cage:
    case Technique::NakedSingle:
    case Technique::HiddenSingle: return 1;
    case Technique::CageConfinement:
    case Technique::InnieOutie:
    case Technique::Pointing:
    case Technique::Claiming: return 2;
    case Technique::NakedSubset:
    case Technique::HiddenSubset: return 3;
    case Technique::XWing: return 4;
    case Technique::Swordfish:
    case Technique::Jellyfish: return 5;
    case Technique::CagePermutations: return 6;
    case Technique::CageSplit:
    case Technique::MinMax: return 7;
    case Technique::InnieOutieDifference:
    case Technique::Wide45: return 8;
    case Technique::CageComparison:
    case Technique::KillerSubset:
    case Technique::CommonPeer: return 9;
    case Technique::Leftovers:
    case Technique::Parity:
    case Technique::OverlappingSums: return 10;
    case Technique::Chains: return 11;
    case Technique::Forcing: return 12;
  }
  // Reached only by a value that no case lists, which then ranks with the hardest level.
  return 12;
}

std::optional<Technique> hardestTechnique(const TechniqueUses& uses) {
  std::optional<Technique> hardest;
  for (int t = 0; t < kTechniqueCount; ++t) {
    const auto technique = static_cast<Technique>(t);
    if (uses[static_cast<std::size_t>(t)] == 0) continue;
    if (!hardest || techniqueLevel(technique) >= techniqueLevel(*hardest)) hardest = technique;
  }
  return hardest;
}

int ratingOf(const TechniqueUses& uses, bool solved) {
  if (!solved) return kUnsolvedRating;
  const std::optional<Technique> hardest = hardestTechnique(uses);
  // A solved board without a counted use rates like a single level 1 use.
  if (!hardest) return 10;
  const int level = techniqueLevel(*hardest);
  int atLevel = 0;
  for (int t = 0; t < kTechniqueCount; ++t)
    if (techniqueLevel(static_cast<Technique>(t)) == level) atLevel += uses[static_cast<std::size_t>(t)];
  // The hardest technique has a nonzero count, so the extra starts at 0: three uses at level 4
  // give 42, fifteen give 49, still below level 5.
  return 10 * level + std::min(9, atLevel - 1);
}

}  // namespace ks
