#include <random>

#include <gtest/gtest.h>

#include "core/BoxWalks.h"
#include "deductions/Singles.h"
#include "support/RandomPuzzle.h"
#include "support/TestSupport.h"

namespace ks {
namespace {

// Removes digit d from every cell of column x except row keep.
void leaveOnePlaceInColumn(SolverState& state, int x, int keep, int d) {
  for (int y = 0; y < 9; ++y)
    if (y != keep) state.cube.remove(x, y, d);
}

TEST(PlaceDigit, ClearsColumnRowBoxAndCageButNotOtherCells) {
  SolverState state = test::openState();
  state.cageMap.set(7, 7, state.cageMap.at(1, 1));  // (7, 7) joins the cage of (1, 1)
  placeDigit(state, 1, 1, 4);
  EXPECT_EQ(state.cube.placed(1, 1), 4);
  EXPECT_EQ(test::digitsOf(state, 1, 1), "4");
  for (auto [x, y] : {std::pair{1, 8}, {8, 1}, {0, 0}, {2, 2}, {7, 7}})
    EXPECT_FALSE(state.cube.isOpen(x, y, 4)) << x << y;
  for (auto [x, y] : {std::pair{3, 3}, {8, 8}, {0, 5}}) EXPECT_TRUE(state.cube.isOpen(x, y, 4)) << x << y;
}

TEST(PlaceDigit, CageZeroJoinsNoCells) {
  SolverState state = test::openState();
  state.cageMap.set(1, 1, 0);
  state.cageMap.set(7, 7, 0);
  placeDigit(state, 1, 1, 4);
  EXPECT_TRUE(state.cube.isOpen(7, 7, 4));
}

TEST(NakedSingles, ChainForwardInVisitingOrderResolvesInOneSweep) {
  SolverState state = test::openState();
  test::setCells(state, "r1c1=1 r1c6=12");
  NakedSingleSweep(state, test::noRecords());
  EXPECT_EQ(state.cube.placed(0, 0), 1);
  EXPECT_EQ(state.cube.placed(5, 0), 2);
}

TEST(NakedSingles, ChainBackwardWaitsForTheNextSweep) {
  SolverState state = test::openState();
  test::setCells(state, "r1c6=1 r1c3=12");
  NakedSingleSweep(state, test::noRecords());
  EXPECT_EQ(state.cube.placed(5, 0), 1);
  EXPECT_EQ(state.cube.placed(2, 0), 0);
  EXPECT_EQ(test::digitsOf(state, 2, 0), "2");
  NakedSingleSweep(state, test::noRecords());
  EXPECT_EQ(state.cube.placed(2, 0), 2);
}

TEST(NakedSingles, SolvedCellIsNotPlacedAgain) {
  SolverState state = test::openState();
  placeDigit(state, 3, 3, 6);
  state.cube.setOpenMask(3, 4, test::digits("6"));  // 6 open where the placement already cleared it
  NakedSingleSweep(state, test::noRecords());
  EXPECT_EQ(state.cube.placed(3, 4), 6);
  EXPECT_EQ(test::digitsOf(state, 3, 3), "");  // the later placement cleared the column, solved cell included
}

TEST(HiddenSingles, DigitWithOnePlaceInAColumnIsPlaced) {
  SolverState state = test::openState();
  leaveOnePlaceInColumn(state, 4, 6, 7);
  HiddenSingleSweep(state, test::noRecords());
  EXPECT_EQ(state.cube.placed(4, 6), 7);
  EXPECT_FALSE(state.cube.isOpen(0, 6, 7));
}

TEST(HiddenSingles, AlreadyPlacedDigitCausesNothing) {
  SolverState state = test::openState();
  placeDigit(state, 4, 6, 7);
  SolverState before = state;
  HiddenSingleSweep(state, test::noRecords());
  EXPECT_EQ(state.cube, before.cube);
}

TEST(HiddenSingles, TwoDigitsWithTheSameOnlyCellPlaceTheSmaller) {
  SolverState state = test::openState();
  leaveOnePlaceInColumn(state, 2, 3, 5);
  leaveOnePlaceInColumn(state, 2, 3, 8);
  HiddenSingleSweep(state, test::noRecords());
  EXPECT_EQ(state.cube.placed(2, 3), 5);
  EXPECT_EQ(test::digitsOf(state, 2, 3), "5");
}

TEST(HiddenSingles, BoxesAreSearchedToo) {
  SolverState state = test::openState();
  // 9 open in box-column 1, box-row 0 only at (4, 1): each column of the box still has it elsewhere.
  for (int x = 3; x < 6; ++x)
    for (int y = 0; y < 3; ++y)
      if (!(x == 4 && y == 1)) state.cube.remove(x, y, 9);
  HiddenSingleSweep(state, test::noRecords());
  EXPECT_EQ(state.cube.placed(4, 1), 9);
}

// The hidden-single search step by step: a tally of every digit over the unit, then for each digit of tally 1 a
// scan of all nine cells as they stand at that moment.
template <typename CellOf>
void literalHiddenSinglesInUnit(SolverState& state, CellOf cellOf) {
  int tally[10] = {};
  for (int p = 0; p < 9; ++p)
    for (int d = 1; d <= 9; ++d) tally[d] += state.cube.isOpen(cellOf(p).column, cellOf(p).row, d) ? 1 : 0;
  for (int d = 1; d <= 9; ++d) {
    if (tally[d] != 1) continue;
    for (int p = 0; p < 9; ++p) {
      const CellAt c = cellOf(p);
      if (state.cube.isOpen(c.column, c.row, d) && state.cube.placed(c.column, c.row) != d)
        placeDigit(state, c.column, c.row, d);
    }
  }
}

void literalHiddenSingleSweep(SolverState& state) {
  for (int x = 0; x < 9; ++x) literalHiddenSinglesInUnit(state, [x](int p) { return CellAt{x, p}; });
  for (int b = 0; b < 9; ++b) literalHiddenSinglesInUnit(state, [b](int p) { return ColumnMajorBoxes::cell(b, p); });
}

// Random cages and sparse random candidates, some cells placed: boards full of hidden singles that interact.
TEST(HiddenSingles, EndsLikeTheStepByStepSearchOnRandomBoards) {
  std::mt19937 rng(5);
  std::bernoulli_distribution open(0.3);
  std::bernoulli_distribution placed(0.1);
  for (int round = 0; round < 400; ++round) {
    SolverState state = test::makeRandomPuzzle(rng, 1 + round % 6).state;
    for (int x = 0; x < 9; ++x) {
      for (int y = 0; y < 9; ++y) {
        DigitMask mask = 0;
        for (int d = 1; d <= 9; ++d)
          if (open(rng)) mask = static_cast<DigitMask>(mask | digitBit(d));
        state.cube.setOpenMask(x, y, mask);
        if (mask != 0 && placed(rng)) state.cube.setPlaced(x, y, std::countr_zero(mask));
      }
    }
    SolverState expected = state;
    literalHiddenSingleSweep(expected);
    HiddenSingleSweep(state, test::noRecords());
    ASSERT_EQ(state.cube, expected.cube) << "round " << round;
  }
}

}  // namespace
}  // namespace ks
