#pragma once
// A killer puzzle as it was loaded: the cage of every cell and the sum of every cage.

#include <array>

#include "core/Board.h"

namespace ks {

// Indexed by cage number; entry 0 (no cage) unused. int so that sums of many cages cannot overflow.
using CageSums = std::array<int, kMaxCage + 1>;

struct Puzzle {
  CageMap cageMap;  // board as stored
  CageSums cageSums{};
  int cageCount = 0;  // the largest cage number; every entry above it is 0

  bool operator==(const Puzzle&) const = default;
};

}  // namespace ks
