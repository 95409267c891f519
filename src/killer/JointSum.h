#pragma once
// The digits cells can hold under a few linear sums at once: each cell counts +1, -1 or not at all in each sum,
// and two cells differ only where they must (a shared column, row, box or cage). Exact, by a bounded search:
// for each cell, the digits that some assignment meeting every sum and every must-differ pair puts there.
// Where sums share cells this is stronger than each sum alone: an assignment of the shared cells must suit
// them all at once.

#include <array>
#include <cstdint>
#include <span>

#include "core/Board.h"
#include "killer/SignedSum.h"

namespace ks {

inline constexpr int kMaxJointCells = 16;
inline constexpr int kMaxJointSums = 4;

struct JointCell {
  DigitMask candidates = 0;
  std::array<std::int8_t, kMaxJointSums> sign{};  // per sum: +1, -1 or 0 (not in it)
  std::uint16_t differ = 0;                       // bit j: must differ from cell j
};

// supports[i]: the digits of cell i some assignment uses (on Found); all 0 on None; the candidates on GaveUp
// (more than `budget` steps in all), so that giving up removes nothing.
SumSearch jointSumSupports(std::span<const JointCell> cells, std::span<const int> targets,
                           std::span<DigitMask> supports, long budget);

}  // namespace ks
