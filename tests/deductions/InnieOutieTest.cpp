#include <random>

#include <gtest/gtest.h>

#include "deductions/InnieOutie.h"
#include "support/RandomPuzzle.h"
#include "support/TestSupport.h"

namespace ks {
namespace {

// Column 0 is cut into cage 1 (rows 0..4) and cage 2 (rows 5..8 plus cell (1, 8)); every other cell is a cage
// of its own. Sums come from a solved grid.
SolverState columnWithOneOutie(const std::array<int, kCells>& solution) {
  SolverState state;
  int number = 2;
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) state.cageMap.set(x, y, x == 0 ? (y < 5 ? 1 : 2) : ++number);
  state.cageMap.set(1, 8, 2);
  state.cageCount = number;
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) state.cageSums[state.cageMap.at(x, y)] += solution[cellIndex(x, y)];
  setPuzzle(state, puzzleOf(state));
  resetCandidates(state);
  return state;
}

class InnieOutie : public ::testing::Test {
 protected:
  std::mt19937 rng{5};
  std::array<int, kCells> solution = test::makeRandomPuzzle(rng, 1).solution;
};

TEST_F(InnieOutie, SingleOutieKeepsOnlyTheDigitTheSumsLeave) {
  SolverState state = columnWithOneOutie(solution);
  state.switches.set(Switch::ic, false);
  InnieOutieSweep(state, test::noRecords());
  EXPECT_EQ(test::digitsOf(state, 1, 8), std::to_string(solution[cellIndex(1, 8)]));
}

TEST_F(InnieOutie, GroupOfFourCellsNeedsIc) {
  SolverState onlyIo = columnWithOneOutie(solution);
  onlyIo.switches.set(Switch::ic, false);
  InnieOutieSweep(onlyIo, test::noRecords());
  SolverState withIc = columnWithOneOutie(solution);
  InnieOutieSweep(withIc, test::noRecords());
  // Rows 5..8 of column 0 form the innie of column 0. Alone, io leaves them open except where a one-cell
  // group of a row reaches them; ic restricts all four to the combinations of their sum.
  int openWithIo = 0, openWithIc = 0;
  for (int y = 5; y < 9; ++y) {
    openWithIo += onlyIo.cube.openCount(0, y);
    openWithIc += withIc.cube.openCount(0, y);
    EXPECT_TRUE(withIc.cube.isOpen(0, y, solution[cellIndex(0, y)]));
  }
  EXPECT_LT(openWithIc, openWithIo);
}

TEST_F(InnieOutie, UnreachableTargetLeavesTheCellEmpty) {
  SolverState state = columnWithOneOutie(solution);
  state.cageSums[2] += 12;  // the outie (1, 8) must now hold its digit plus 12
  setPuzzle(state, puzzleOf(state));
  state.switches.set(Switch::ic, false);
  InnieOutieSweep(state, test::noRecords());
  EXPECT_EQ(test::digitsOf(state, 1, 8), "");
}

TEST_F(InnieOutie, NothingQualifiesWhenNoCageCrossesAColumnOrBox) {
  // Each cage is three cells of one column inside one box: column and box groups are empty, row groups
  // have nine cells or more.
  SolverState state;
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) state.cageMap.set(x, y, 1 + 3 * x + y / 3);
  state.cageCount = 27;
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) state.cageSums[state.cageMap.at(x, y)] += solution[cellIndex(x, y)];
  setPuzzle(state, puzzleOf(state));
  resetCandidates(state);
  const SolverState before = state;
  InnieOutieSweep(state, test::noRecords());
  EXPECT_EQ(state.cube, before.cube);
  EXPECT_EQ(state.cageMap, before.cageMap);
}

TEST_F(InnieOutie, NeverRemovesADigitOfTheSolution) {
  for (int round = 0; round < 40; ++round) {
    test::RandomPuzzle puzzle = test::makeRandomPuzzle(rng, 2 + round % 8);
    InnieOutieSweep(puzzle.state, test::noRecords());
    for (int cell = 0; cell < kCells; ++cell)
      ASSERT_TRUE(puzzle.state.cube.isOpen(cell / 9, cell % 9, puzzle.solution[cell])) << round;
  }
}

}  // namespace
}  // namespace ks
