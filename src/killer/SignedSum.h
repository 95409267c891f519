#pragma once
// The digits cells can hold under one linear sum: cells counted +1 or -1 add up to a target, and two cells
// differ only where they must (a shared column, row, box or cage). Exact, by a bounded search: for each cell,
// the digits that some assignment satisfying the sum and every must-differ pair puts there.

#include <cstdint>
#include <span>

#include "core/Board.h"

namespace ks {

inline constexpr int kMaxSignedCells = 12;

struct SignedCell {
  DigitMask candidates = 0;
  int sign = 1;              // +1 or -1
  std::uint16_t differ = 0;  // bit j: must differ from cell j of the group
};

enum class SumSearch { Found, None, GaveUp };

// supports[i]: the digits of cell i some assignment uses (on Found); all 0 on None; the candidates on GaveUp
// (more than `budget` steps), so that giving up removes nothing.
SumSearch signedSumSupports(std::span<const SignedCell> cells, int target, std::span<DigitMask> supports, long budget);

}  // namespace ks
