// The exact solver holds the givens of a puzzle fixed before it searches.
#include <gtest/gtest.h>

#include "io/PuzzleLoader.h"
#include "search/ExactSolver.h"

namespace ks {
namespace {

// The exact solver keeps a given fixed: the sample's own digit leaves one solution, another digit none.
TEST(Givens, ExactSolverHoldsGivensFixed) {
  const LoadResult loaded = loadPuzzle(KS_SOURCE_DIR "/puzzles/sample.txt");
  ASSERT_TRUE(loaded.ok());
  Puzzle puzzle = loaded.value();
  const SearchResult plain = searchSolutions(puzzle);
  ASSERT_EQ(plain.count, 1);
  const int digit = plain.solutions[0][cellIndex(4, 4)];
  puzzle.givens[cellIndex(4, 4)] = static_cast<std::uint8_t>(digit);
  EXPECT_EQ(searchSolutions(puzzle).count, 1);
  puzzle.givens[cellIndex(4, 4)] = static_cast<std::uint8_t>(digit % 9 + 1);
  EXPECT_EQ(searchSolutions(puzzle).count, 0);
}

}  // namespace
}  // namespace ks
