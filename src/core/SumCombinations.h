#pragma once
// Every set of distinct digits 1..9 by its size and sum, as digit masks, worked out once at compile time.

#include <array>
#include <cstdint>
#include <span>

#include "core/SolverState.h"

namespace ks {

// The sets of `size` distinct digits that add up to `sum`; empty for sums no such set reaches.
std::span<const DigitMask> sumCombinations(int size, int sum);

// Which sets of one list of sumCombinations (bit k for its k-th set; no list is longer than 12) hold some
// digit of a mask, one look-up per half of the digits (1..5 and 6..9).
struct CombinationsTouching {
  std::uint16_t all = 0;  // every set of the list
  std::array<std::uint16_t, 32> low{};
  std::array<std::uint16_t, 16> high{};
  std::uint16_t of(DigitMask digits) const {
    const unsigned bits = digits;
    return static_cast<std::uint16_t>(low[(bits >> 1) & 31u] | high[(bits >> 6) & 15u]);
  }
};
const CombinationsTouching& combinationsTouching(int size, int sum);  // none for a size or sum off the table

// Whether a set holds every digit of `required` and none outside `reach`.
constexpr bool isCombinationWithin(DigitMask set, DigitMask required, DigitMask reach) {
  return (set & required) == required && (set & ~reach) == 0;
}

// The digits of those sets that contain every digit of `required` and lie inside `reach`: the union of the
// sets sumCombinations lists that pass both tests.
DigitMask digitsOfCombinationsWithin(int size, int sum, DigitMask required, DigitMask reach);

}  // namespace ks
