// Setting up a search allocates (the model of the puzzle, the frames); the search itself must not: counting
// every operator new of this test program, a search of many guesses allocates exactly as often as one of a
// single guess.
#include <filesystem>

#include <gtest/gtest.h>

#include "io/PuzzleLoader.h"
#include "search/ExactSolver.h"
#include "support/CountingAllocator.h"

namespace ks {
namespace {

int allocationsOfASearch(const Puzzle& puzzle, long long budget) {
  SearchLimits limits;
  limits.nodeBudget = budget;
  test::startCountingAllocations();
  const SearchResult result = searchSolutions(puzzle, limits);
  const int allocations = test::stopCountingAllocations();
  EXPECT_EQ(result.nodes, budget);
  return allocations;
}

TEST(SearchMemory, MoreGuessesAllocateNothingMore) {
  const std::filesystem::path file = std::filesystem::path(KS_SOURCE_DIR) / "puzzles" / "hard" / "k-34.txt";
  const LoadResult loaded = loadPuzzle(file.string());
  ASSERT_TRUE(loaded.ok());
  const Puzzle& puzzle = loaded.value();
  const int one = allocationsOfASearch(puzzle, 1);
  EXPECT_GT(one, 0);  // the counter sees the set-up, so it does count
  EXPECT_EQ(allocationsOfASearch(puzzle, 2000), one);
}

}  // namespace
}  // namespace ks
