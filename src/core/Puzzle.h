#pragma once
// A killer puzzle as it was loaded: the cage of every cell, the sum of every cage, and the digits the puzzle
// gives (a PuzzleFile gives none; other exchange formats may). A given stays in its cage: the cage keeps all
// its cells and its sum, and the solve starts with the given placed.

#include <array>
#include <cstdint>

#include "core/Board.h"

namespace ks {

// More cells than digits (with room for one to spare) cannot be a cage of a sudoku; every table of cage cells
// is sized by it, so no puzzle with a larger cage is ever loaded or imported.
inline constexpr int kMaxCageCells = 10;

// Indexed by cage number; entry 0 (no cage) unused. int so that sums of many cages cannot overflow.
using CageSums = std::array<int, kMaxCage + 1>;

// The given digit of every cell, indexed by cellIndex; 0 = none.
using Givens = std::array<std::uint8_t, kCells>;

struct Puzzle {
  CageMap cageMap;  // board as stored
  CageSums cageSums{};
  int cageCount = 0;  // the largest cage number; every entry above it is 0
  Givens givens{};

  bool operator==(const Puzzle&) const = default;
};

inline bool hasGivens(const Puzzle& puzzle) {
  for (std::uint8_t digit : puzzle.givens)
    if (digit != 0) return true;
  return false;
}

}  // namespace ks
