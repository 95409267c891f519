#pragma once
// Which digits of a rule of distinct digits have a full assignment behind them, worked out over all digit
// sets at once (DigitSets).

#include <array>
#include <cstdint>

#include "core/Board.h"
#include "core/SumCombinations.h"

namespace ks {

// The domains of a rule's cells in rule order, unused places zero.
using RuleDomains = std::array<DigitMask, kSide>;

struct DistinctSupport {
  RuleDomains keep{};      // per cell: the digits some full assignment gives it
  DigitMask required = 0;  // the digits every digit set that can still be made holds
  bool possible = false;   // some digit set can be made
};

// Which sets of sumCombinations(size, sum) (bit k for the k-th) cells with digits `domains` can still take
// while holding the digits `forced`: no digit of the set is missing from every cell, and every cell has a
// digit of the set.
inline unsigned setsCellsCanTake(const RuleDomains& domains, int size, int sum, DigitMask forced) {
  const CombinationsTouching& touching = combinationsTouching(size, sum);
  DigitMask inUse = 0;
  unsigned sets = touching.all;
  for (int i = 0; i < size; ++i) {
    inUse |= domains[static_cast<std::size_t>(i)];
    sets &= touching.of(domains[static_cast<std::size_t>(i)]);
  }
  sets &= ~static_cast<unsigned>(touching.of(static_cast<DigitMask>(kAllDigits & ~inUse)));
  for (unsigned left = forced; left != 0; left &= left - 1) sets &= touching.of(static_cast<DigitMask>(left & -left));
  return sets;
}

// `size` cells (at most nine) with digits `domains` take distinct digits forming one of the sets of
// sumCombinations(size, sum) that holds the digits `forced`.
DistinctSupport supportOfDistinct(const RuleDomains& domains, int size, int sum, DigitMask forced);

}  // namespace ks
