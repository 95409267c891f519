#pragma once
// The digits cells can hold when they must all differ and add up to a sum: for each cell, the digits that some
// complete assignment (distinct digits, one from each cell's candidates, reaching the sum) puts there. Exact,
// not the union of the combinations: a combination counts only where its digits can be spread over the cells.

#include <cstdint>
#include <span>

#include "core/Board.h"

namespace ks {

inline constexpr int kMaxDistinctCells = 9;

// supports[i] = the digits of candidates[i] that some assignment uses; all 0 when none exists. Returns whether
// one exists. More than nine cells have no assignment.
bool distinctSumSupports(std::span<const DigitMask> candidates, int sum, std::span<DigitMask> supports);

// Bit p set: the first cells of a group (its part) can add up to p, 0..45.
using PartSums = std::uint64_t;

// The same, where the first `partSize` cells form a part whose sum must be one of `allowed`: the supports of
// the assignments whose part sum is allowed, and the part sums those assignments have (0 when none exists).
PartSums distinctSplitSupports(std::span<const DigitMask> candidates, int partSize, int sum, PartSums allowed,
                               std::span<DigitMask> supports);

}  // namespace ks
