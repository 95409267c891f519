#pragma once
// The exact solver: counts the solutions of a loaded puzzle up to a limit by propagation and search, from the
// cage map and the sums alone (not through the interactive techniques). Cells in no cage are plain sudoku
// cells. It can be stopped by a node budget or a deadline; it does no I/O and allocates only while it sets up
// a puzzle, never per search node.

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>

#include "core/Board.h"
#include "core/Puzzle.h"

namespace ks {

// The digit of every cell, indexed by cellIndex.
using SolvedGrid = std::array<std::uint8_t, kCells>;

struct SearchLimits {
  int solutionLimit = 2;     // stop once this many are found; 2 decides uniqueness
  long long nodeBudget = 0;  // search nodes (guesses) allowed; 0 = no budget
  std::optional<std::chrono::steady_clock::time_point> deadline;
};

enum class SearchEnd {
  Complete,    // every solution up to the limit was found, or the search space is exhausted
  OutOfNodes,  // the node budget ran out first; count is a lower bound
  OutOfTime,   // the deadline passed first; count is a lower bound
};

struct SearchResult {
  int count = 0;                          // solutions found, at most the limit
  std::array<SolvedGrid, 2> solutions{};  // the first min(count, 2) of them
  long long nodes = 0;                    // guesses made
  SearchEnd end = SearchEnd::Complete;
};

SearchResult searchSolutions(const Puzzle& puzzle, const SearchLimits& limits = {});

}  // namespace ks
