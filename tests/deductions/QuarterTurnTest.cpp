/*
 * Turns whole states by quarter turns and checks that candidates, placed digits and cage numbers
 * travel together. The two random tests compare the result with a copy taken beforehand, which
 * shows that turns cancel out but not which way they go; the last test fixes the direction with
 * known cells.
 */
#include <random>

#include <gtest/gtest.h>

#include "deductions/QuarterTurn.h"
#include "support/RandomPuzzle.h"
#include "support/TestSupport.h"

namespace ks {
namespace {

TEST(QuarterTurn, FourTurnsRestoreTheBoard) {
  std::mt19937 rng(3);
  SolverState state = test::makeRandomPuzzle(rng, 5).state;
  // Both rng calls are arguments of one call, so their order is unspecified and the board may
  // differ between compilers; the check holds for any board.
  for (int i = 0; i < 60; ++i) state.cube.remove(static_cast<int>(rng() % 9), static_cast<int>(rng() % 9), 1 + i % 9);
  state.cube.setPlaced(2, 7, 4);
  const SolverState before = state;
  for (int i = 0; i < 4; ++i) turnBoard(state);
  EXPECT_EQ(state.cube, before.cube);
  EXPECT_EQ(state.cageMap, before.cageMap);
}

TEST(QuarterTurn, TurningBackIsThreeTurnsAndUndoesOne) {
  std::mt19937 rng(4);
  SolverState state = test::makeRandomPuzzle(rng, 6).state;
  for (int i = 0; i < 80; ++i) state.cube.remove(static_cast<int>(rng() % 9), static_cast<int>(rng() % 9), 1 + i % 9);
  state.cube.setPlaced(1, 6, 8);
  state.cube.setPlaced(7, 2, 3);
  const SolverState before = state;
  SolverState threeTurns = state;
  for (int i = 0; i < 3; ++i) turnBoard(threeTurns);
  turnBoardBack(state);
  EXPECT_EQ(state.cube, threeTurns.cube);
  EXPECT_EQ(state.cageMap, threeTurns.cageMap);
  turnBoard(state);
  EXPECT_EQ(state.cube, before.cube);
  EXPECT_EQ(state.cageMap, before.cageMap);
}

TEST(QuarterTurn, MovesWholeCellsClockwise) {
  SolverState state = test::openState();  // cage number 9 * row + column + 1 tells where a cell came from
  test::setCells(state, "r1c1=1 r1c9=2 r5c5=5 r9c4=3");
  state.cube.setPlaced(0, 0, 1);
  // Old (x, y) must land on (8 - y, x): (8, 0) goes to (8, 8) and (3, 8) to (0, 3).
  turnBoard(state);
  EXPECT_EQ(test::digitsOf(state, 8, 0), "1");  // old (0, 0)
  EXPECT_EQ(state.cube.placed(8, 0), 1);
  EXPECT_EQ(state.cageMap.at(8, 0), 1);
  EXPECT_EQ(test::digitsOf(state, 8, 8), "2");  // old (8, 0)
  EXPECT_EQ(test::digitsOf(state, 4, 4), "5");  // the centre stays
  EXPECT_EQ(test::digitsOf(state, 0, 3), "3");  // old (3, 8): column 0 holds the old row 8
  for (int y = 0; y < 9; ++y) EXPECT_EQ(state.cageMap.at(0, y), 9 * 8 + y + 1);
}

}  // namespace
}  // namespace ks
