#pragma once
// A difficulty a solver can read, from the techniques a logical solve needed. Every technique has a level
// (the singles and the cage sums 1 up to forcing 12); the rating is ten times the level of the hardest
// technique used, plus how often techniques of that level were needed beyond the first (at most 9 more).
// A solve that does not finish rates 130: harder than anything the logic knows.

#include <array>
#include <optional>

#include "core/DeductionRecord.h"

namespace ks {

inline constexpr int kUnsolvedRating = 130;

// 1..12, in the order a human solver learns them.
int techniqueLevel(Technique technique);

// Uses per technique (indexed by Technique): the number of its records in the solve.
using TechniqueUses = std::array<int, kTechniqueCount>;

// The hardest technique used (the one of the highest level; between equals the later), if any.
std::optional<Technique> hardestTechnique(const TechniqueUses& uses);

int ratingOf(const TechniqueUses& uses, bool solved);

}  // namespace ks
