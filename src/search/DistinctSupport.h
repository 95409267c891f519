#pragma once
// Which digits of a rule of distinct digits have a full assignment behind them, worked out over all digit
// sets at once (DigitSets).

#include <array>
#include <cstdint>
#include <span>

#include "core/Board.h"

namespace ks {

// The domains of a rule's cells in rule order, unused places zero.
using RuleDomains = std::array<DigitMask, kSide>;

struct DistinctSupport {
  RuleDomains keep{};      // per cell: the digits some full assignment gives it
  DigitMask required = 0;  // the digits every digit set that can still be made holds
  bool possible = false;   // some digit set can be made
};

// Whether cells whose digits are `domains` (their union `inUse`) can still take the digit set: each of its
// digits has a place and every cell has one of its digits.
inline bool cellsCanTake(DigitMask set, DigitMask inUse, const RuleDomains& domains, int size) {
  if ((set & ~inUse) != 0) return false;
  for (int i = 0; i < size; ++i)
    if ((domains[static_cast<std::size_t>(i)] & set) == 0) return false;
  return true;
}

// `size` cells (at most nine) with digits `domains` take distinct digits forming one of `sets` that holds
// the digits `forced`.
DistinctSupport supportOfDistinct(const RuleDomains& domains, int size, std::span<const DigitMask> sets,
                                  DigitMask forced);

}  // namespace ks
