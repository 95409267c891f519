#pragma once
// The digits of a sum group's cells that every cage they lie in can complete: an assignment of the group
// (distinct where its cells must differ, meeting its signed sum) counts only if each cage that holds some of
// its cells can still fill its other cells with distinct digits, each from its own candidates, not used by the
// group's cells in that cage nor by a group cell the cell sees, reaching the cage sum. The cages are completed
// each on its own (their other cells are not checked against each other's), which can only keep more.

#include <array>
#include <cstdint>
#include <span>

#include "core/Board.h"
#include "killer/SignedSum.h"

namespace ks {

inline constexpr int kMaxCompletedCages = 6;
inline constexpr int kMaxCageRest = 8;

struct CageRest {
  int target = 0;                // the cage sum less its placed digits
  std::uint16_t groupCells = 0;  // bit i: group cell i lies in the cage
  int size = 0;                  // the cage's open cells outside the group
  std::array<DigitMask, kMaxCageRest> candidates{};
  std::array<std::uint16_t, kMaxCageRest> sees{};  // bit i: must differ from group cell i
};

// supports[i]: the digits of group cell i some such assignment uses (on Found); all 0 on None; the candidates
// on GaveUp (more than `budget` steps), so that giving up removes nothing.
SumSearch cageCompletionSupports(std::span<const SignedCell> group, int target, std::span<const CageRest> cages,
                                 std::span<DigitMask> supports, long budget);

}  // namespace ks
