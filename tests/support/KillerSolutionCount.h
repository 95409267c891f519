#pragma once
// Counting the solutions of a killer grid by backtracking, independent of the solver's techniques, so that a
// test can tell a puzzle with one solution from one with several without trusting the code it checks.

#include <array>
#include <vector>

#include "core/SolverState.h"

namespace ks::test {

using Grid = std::array<int, kCells>;  // digit of each cell, indexed by cellIndex

struct KillerCages {
  std::array<int, kCells> cageOf{};  // cage number of each cell, indexed by cellIndex; 0 = in no cage
  std::vector<int> sums;             // indexed by cage number; a cage without an entry must sum to 0
};

KillerCages cagesOf(const SolverState& state);

struct SolutionCount {
  int count = 0;            // at most the limit asked for
  std::vector<Grid> found;  // the first `count` solutions met
  long long steps = 0;      // search nodes visited
  bool gaveUp = false;      // the step budget ran out first; count is then only a lower bound
};

// Stops at `limit` solutions: asking for 2 is enough to decide uniqueness, and a puzzle with very many
// solutions then costs no more than one with two. A generator can pass a step budget (0 = none) to drop a cage
// layout that would take long to decide rather than wait for it.
SolutionCount countKillerSolutions(const KillerCages& cages, int limit = 2, long long stepBudget = 0);

}  // namespace ks::test
