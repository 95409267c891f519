#pragma once
// Every set of distinct digits 1..9 by its size and sum, as digit masks, worked out once at compile time.

#include <span>

#include "core/SolverState.h"

namespace ks {

// The sets of `size` distinct digits that add up to `sum`; empty for sums no such set reaches.
std::span<const DigitMask> sumCombinations(int size, int sum);

}  // namespace ks
