#pragma once
// A killer puzzle as it was loaded: the cage of every cell and the sum of every cage.

#include <array>

#include "core/Board.h"

namespace ks {

// More cells than digits (with room for one to spare) cannot be a cage of a sudoku; every table of cage cells
// is sized by it, so no puzzle with a larger cage is ever loaded or imported.
inline constexpr int kMaxCageCells = 10;

// Indexed by cage number; entry 0 (no cage) unused. int so that sums of many cages cannot overflow.
using CageSums = std::array<int, kMaxCage + 1>;

struct Puzzle {
  CageMap cageMap;  // board as stored
  CageSums cageSums{};
  int cageCount = 0;  // the largest cage number; every entry above it is 0

  bool operator==(const Puzzle&) const = default;
};

}  // namespace ks
