#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "solve/Position.h"
#include "solve/SolveLoop.h"
#include "support/LoadInto.h"
#include "tools/serve/PreparedPuzzles.h"

namespace ks {
namespace {

Puzzle samplePuzzle() {
  auto state = std::make_unique<SolverState>();
  EXPECT_FALSE(test::loadInto(std::string(KS_SOURCE_DIR) + "/puzzles/sample.txt", *state));
  return puzzleOf(*state);
}

// The same puzzle with one cage sum changed: another puzzle to the cache.
Puzzle variant(const Puzzle& puzzle, int k) {
  Puzzle other = puzzle;
  other.cageSums[1] += k;
  return other;
}

TEST(PreparedPuzzles, KeepsTheRecentPuzzlesAndDropsTheLeastRecent) {
  const Puzzle sample = samplePuzzle();
  PreparedPuzzles kept(2);
  const auto first = kept.prepared(sample);
  EXPECT_EQ(kept.prepared(sample), first);
  kept.prepared(variant(sample, 1));
  EXPECT_EQ(kept.prepared(sample), first);  // used again: now the most recent
  kept.prepared(variant(sample, 2));        // drops variant 1, not the sample
  EXPECT_EQ(kept.prepared(sample), first);
  kept.prepared(variant(sample, 1));
  kept.prepared(variant(sample, 2));
  EXPECT_NE(kept.prepared(sample), first);  // dropped and set up again
}

TEST(PreparedPuzzles, ACopyWithTheProgressIsThePositionAndSolvesTheSame) {
  const Puzzle sample = samplePuzzle();
  PreparedPuzzles kept(4);
  Progress progress;
  progress.placed[cellIndex(0, 0)] = 9;
  progress.notes[cellIndex(4, 4)] = digitBit(1) | digitBit(3);
  for (int round = 0; round < 2; ++round) {  // the second copy must not see what the first solve did
    auto copy = std::make_unique<SolverState>(*kept.prepared(sample));
    placeProgress(*copy, progress);
    auto fresh = std::make_unique<SolverState>(stateFromProgress(sample, progress));
    EXPECT_EQ(copy->cube, fresh->cube);
    solveFromPosition(*copy);
    solveFromPosition(*fresh);
    EXPECT_EQ(copy->cube, fresh->cube);
  }
}

}  // namespace
}  // namespace ks
