#pragma once
// Valid killer puzzles made on the spot: a random solved grid cut into random connected cages without
// repeated digits, sums taken from the grid.

#include <array>
#include <random>

#include "core/SolverState.h"

namespace ks::test {

struct RandomPuzzle {
  SolverState state;                   // cage map, sums and count filled; candidates reset
  std::array<int, kCells> solution{};  // digit of each cell, indexed by cellIndex
};

// Cages grow to at most maxCageSize cells (1..10).
RandomPuzzle makeRandomPuzzle(std::mt19937& rng, int maxCageSize);

}  // namespace ks::test
