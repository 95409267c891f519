#include <gtest/gtest.h>

#include "deductions/Singles.h"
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
  for (auto [x, y] : {std::pair{1, 8}, {8, 1}, {0, 0}, {2, 2}, {7, 7}}) EXPECT_FALSE(state.cube.isOpen(x, y, 4)) << x << y;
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
  test::setCells(state, "c0r0=1 c5r0=12");
  NakedSingleSweep(state);
  EXPECT_EQ(state.cube.placed(0, 0), 1);
  EXPECT_EQ(state.cube.placed(5, 0), 2);
}

TEST(NakedSingles, ChainBackwardWaitsForTheNextSweep) {
  SolverState state = test::openState();
  test::setCells(state, "c5r0=1 c2r0=12");
  NakedSingleSweep(state);
  EXPECT_EQ(state.cube.placed(5, 0), 1);
  EXPECT_EQ(state.cube.placed(2, 0), 0);
  EXPECT_EQ(test::digitsOf(state, 2, 0), "2");
  NakedSingleSweep(state);
  EXPECT_EQ(state.cube.placed(2, 0), 2);
}

TEST(NakedSingles, SolvedCellIsNotPlacedAgain) {
  SolverState state = test::openState();
  placeDigit(state, 3, 3, 6);
  state.cube.setOpenMask(3, 4, test::digits("6"));  // 6 open where the placement already cleared it
  NakedSingleSweep(state);
  EXPECT_EQ(state.cube.placed(3, 4), 6);
  EXPECT_EQ(test::digitsOf(state, 3, 3), "");  // the later placement cleared the column, solved cell included
}

TEST(HiddenSingles, DigitWithOnePlaceInAColumnIsPlaced) {
  SolverState state = test::openState();
  leaveOnePlaceInColumn(state, 4, 6, 7);
  HiddenSingleSweep(state);
  EXPECT_EQ(state.cube.placed(4, 6), 7);
  EXPECT_FALSE(state.cube.isOpen(0, 6, 7));
}

TEST(HiddenSingles, AlreadyPlacedDigitCausesNothing) {
  SolverState state = test::openState();
  placeDigit(state, 4, 6, 7);
  SolverState before = state;
  HiddenSingleSweep(state);
  EXPECT_EQ(state.cube, before.cube);
}

TEST(HiddenSingles, TwoDigitsWithTheSameOnlyCellPlaceTheSmaller) {
  SolverState state = test::openState();
  leaveOnePlaceInColumn(state, 2, 3, 5);
  leaveOnePlaceInColumn(state, 2, 3, 8);
  HiddenSingleSweep(state);
  EXPECT_EQ(state.cube.placed(2, 3), 5);
  EXPECT_EQ(test::digitsOf(state, 2, 3), "5");
}

TEST(HiddenSingles, BoxesAreSearchedToo) {
  SolverState state = test::openState();
  // 9 open in box-column 1, box-row 0 only at (4, 1): each column of the box still has it elsewhere.
  for (int x = 3; x < 6; ++x)
    for (int y = 0; y < 3; ++y)
      if (!(x == 4 && y == 1)) state.cube.remove(x, y, 9);
  HiddenSingleSweep(state);
  EXPECT_EQ(state.cube.placed(4, 1), 9);
}

}  // namespace
}  // namespace ks
