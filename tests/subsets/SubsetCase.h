#pragma once

#include <string>
#include <string_view>

#include "subsets/SweepCheck.h"

namespace ks::test {

// One row of a subset test table: the cells set up before one sweep of size k (every other cell holds all nine
// digits), and the cells the sweep changes, as they must end. Every cell not listed in `changed` must keep what
// it had.
struct SubsetCase {
  const char* name;
  int size;
  Board board;
  std::string_view given;
  std::string_view changed;
};

// The cells that end differently from what the case expects; empty when the sweep did exactly that.
template <typename Sweep>
std::string subsetSweepDifferences(const SubsetCase& c, Sweep sweep) {
  SolverState actual = openState();
  setCells(actual, c.given);
  SolverState expected = actual;
  setCells(expected, c.changed);
  runSweepOn(actual, c.board, [&](SolverState& s) { sweep(s, c.size); });
  return differingCells(actual, expected);
}

}  // namespace ks::test
