// A user's position as the solver's state: placed digits placed, notes taken as written, and the candidates
// of a cell without notes worked out from the digits placed in its houses and cage.
#include <gtest/gtest.h>

#include "solve/Position.h"

namespace ks {
namespace {

// Cage 1 is r1c1 r1c2 r2c1 (sum 6); every other cell is a cage of its own without a sum.
Puzzle smallCagePuzzle() {
  Puzzle puzzle;
  int next = 2;
  for (int k = 0; k < kCells; ++k) {
    const int cage = k == 0 || k == 1 || k == 9 ? 1 : next++;
    puzzle.cageMap.set(k % kSide, k / kSide, cage);
  }
  puzzle.cageCount = next - 1;
  puzzle.cageSums[1] = 6;
  return puzzle;
}

int at(int row, int column) { return cellIndex(column - 1, row - 1); }

TEST(Position, PlacedDigitsArePlacedAndRuleOutTheirPeers) {
  const Puzzle puzzle = smallCagePuzzle();
  Progress progress;
  progress.placed[at(1, 1)] = 3;  // r1c1, in cage 1
  progress.placed[at(5, 5)] = 7;
  progress.notes[at(1, 9)] = digitBit(3) | digitBit(4);  // notes stay as written though row 1 holds 3
  const SolverState state = stateFromProgress(puzzle, progress);

  EXPECT_EQ(state.cube.placed(0, 0), 3);
  EXPECT_EQ(state.cube.openMask(0, 0), digitBit(3));
  EXPECT_EQ(state.cube.openMask(8, 0), digitBit(3) | digitBit(4));
  EXPECT_EQ(state.cube.openMask(1, 1), kAllDigits & ~digitBit(3)) << "r2c2: the box of r1c1";
  EXPECT_EQ(state.cube.openMask(0, 1), kAllDigits & ~digitBit(3)) << "r2c1: column and cage of r1c1";
  EXPECT_EQ(state.cube.openMask(4, 0), kAllDigits & ~digitBit(3) & ~digitBit(7)) << "r1c5: row 1 and column 5";
  EXPECT_EQ(state.cube.openMask(8, 8), kAllDigits) << "r9c9 shares nothing with either";
  EXPECT_EQ(state.candidateTotal, countCandidates(state));
  EXPECT_TRUE(state.cageLayoutComplete == state.derived.cageLayoutComplete);
}

TEST(Position, TheStateGivesBackItsProgress) {
  const Puzzle puzzle = smallCagePuzzle();
  Progress progress;
  progress.placed[at(2, 3)] = 9;
  progress.notes[at(7, 7)] = digitBit(1) | digitBit(2);
  const Progress back = progressOfState(stateFromProgress(puzzle, progress));
  EXPECT_EQ(back.placed, progress.placed);
  EXPECT_EQ(back.notes[at(7, 7)], progress.notes[at(7, 7)]);
  EXPECT_EQ(back.notes[at(2, 4)], kAllDigits & ~digitBit(9));
  EXPECT_EQ(back.notes[at(2, 3)], 0);
}

}  // namespace
}  // namespace ks
