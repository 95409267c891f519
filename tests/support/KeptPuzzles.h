#pragma once
// The puzzles kept in puzzles/ with their solutions (the .sol beside each .txt), for the tests that check
// a result against the solution.

#include <string>
#include <vector>

#include "core/Puzzle.h"
#include "search/ExactSolver.h"

namespace ks::test {

struct KeptPuzzle {
  std::string name;  // e.g. "sample", "hard/k-01"
  Puzzle puzzle;
  SolvedGrid solution;  // indexed by cellIndex
};

// The samples of puzzles/ and, with `hard`, those of puzzles/hard/ too, in name order.
std::vector<KeptPuzzle> keptPuzzles(bool hard);
// One of them by name ("sample", "hard/k-01"); throws when there is none.
KeptPuzzle keptPuzzle(const std::string& name);

}  // namespace ks::test
