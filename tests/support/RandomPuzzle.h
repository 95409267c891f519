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

// A random puzzle whose cages of fewer than minCageSize cells are joined to a neighbouring cage while the two
// hold no digit in common and make at most nine cells; a cage without such a neighbour becomes givens (a cage
// of one cell each).
RandomPuzzle makeLargeCagePuzzle(std::mt19937& rng, int minCageSize);

}  // namespace ks::test
