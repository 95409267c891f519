/*
 * Solves random, cageless and deliberately damaged boards, then checks the end state: candidate
 * totals, placed digits, whole cubes compared through cubeLine, or the verdict of
 * hasContradiction. The random boards come from fixed seeds, so a failing round can be run again.
 * Comparisons between solves hold the puzzle fixed and vary the switches.
 */
#include <random>

#include <gtest/gtest.h>

#include "deductions/InnieOutie.h"
#include "solve/CubeLine.h"
#include "solve/SolveLoop.h"
#include "support/RandomPuzzle.h"
#include "support/TestSupport.h"

namespace ks {
namespace {

TEST(SolveLoop, WithEverySwitchOffCagesAndSinglesStillWork) {
  std::mt19937 rng(1);
  test::RandomPuzzle puzzle = test::makeRandomPuzzle(rng, 2);
  puzzle.state.switches.setAll(false);
  solvePuzzle(puzzle.state);
  EXPECT_LT(puzzle.state.candidateTotal, kFullTotal);
  int placed = 0;
  for (std::uint8_t d : puzzle.state.cube.placedCells()) placed += d != 0;
  EXPECT_GT(placed, 0);
}

TEST(SolveLoop, BoardWithoutCagesKeepsEveryDigit) {
  SolverState state;  // every cell cage 0: nothing applies
  solvePuzzle(state);
  EXPECT_EQ(state.candidateTotal, kFullTotal);
}

TEST(SolveLoop, InnieOutieIsSkippedWhileACellHasNoCage) {
  std::mt19937 rng(8);
  for (int round = 0; round < 20; ++round) {
    test::RandomPuzzle puzzle = test::makeRandomPuzzle(rng, 4);
    // The hole is made before the copy, so both states lack the same cage cell and differ only in
    // io and ic; equal cubes then mean those two switches changed nothing.
    puzzle.state.cageMap.set(4, 4, 0);
    SolverState withoutInnies = puzzle.state;
    withoutInnies.switches.set(Switch::io, false);
    withoutInnies.switches.set(Switch::ic, false);
    solvePuzzle(puzzle.state);
    solvePuzzle(withoutInnies);
    ASSERT_EQ(cubeLine(puzzle.state.cube), cubeLine(withoutInnies.cube));
  }
}

TEST(SolveLoop, SameSwitchesGiveTheSameCube) {
  std::mt19937 rng(4);
  test::RandomPuzzle puzzle = test::makeRandomPuzzle(rng, 5);
  solvePuzzle(puzzle.state);
  std::string first = cubeLine(puzzle.state.cube);
  // The solve without np sits in between so that anything it left behind in the state would show
  // in the third result.
  puzzle.state.switches.set(Switch::np, false);
  solvePuzzle(puzzle.state);
  puzzle.state.switches.set(Switch::np, true);
  solvePuzzle(puzzle.state);
  EXPECT_EQ(cubeLine(puzzle.state.cube), first);
}

TEST(SolveLoop, PassLeavesTheBoardInItsOwnOrientation) {
  std::mt19937 rng(6);
  test::RandomPuzzle puzzle = test::makeRandomPuzzle(rng, 5);
  const CageMap before = puzzle.state.cageMap;
  TechniquePass(puzzle.state);
  EXPECT_EQ(puzzle.state.cageMap, before);
  // Cells count down the columns: cell 21 is column 2, row 3. On a board left turned, the solution
  // digits would be looked up in the wrong cells.
  for (int cell = 0; cell < kCells; ++cell)
    EXPECT_TRUE(puzzle.state.cube.isOpen(cell / 9, cell % 9, puzzle.solution[cell]));
}

struct ContradictionCase {
  const char* name;
  void (*damage)(SolverState&);
  bool fatal;
};

TEST(ContradictionCheck, FindsEmptyCellsAndDigitsWithoutAPlace) {
  const ContradictionCase cases[] = {
      {"untouched", [](SolverState&) {}, false},
      {"empty cell", [](SolverState& s) { s.cube.setOpenMask(5, 5, 0); }, true},
      {"digit gone from a column",
       [](SolverState& s) {
         for (int y = 0; y < 9; ++y) s.cube.remove(2, y, 4);
       },
       true},
      {"digit gone from a row",
       [](SolverState& s) {
         for (int x = 0; x < 9; ++x) s.cube.remove(x, 7, 9);
       },
       true},
      {"digit gone from a box",
       [](SolverState& s) {
         for (int x = 6; x < 9; ++x)
           for (int y = 3; y < 6; ++y) s.cube.remove(x, y, 1);
       },
       true},
      {"digit gone from most of a box",
       [](SolverState& s) {
         // Rows 3 and 4 of the box lose digit 1, but row 5 keeps three places for it, so this is
         // no contradiction.
         for (int x = 6; x < 9; ++x)
           for (int y = 3; y < 5; ++y) s.cube.remove(x, y, 1);
       },
       false},
  };
  for (const ContradictionCase& c : cases) {
    SolverState state;
    // The reset has to come before the damage, or it would open the removed digits again.
    resetCandidates(state);
    c.damage(state);
    EXPECT_EQ(hasContradiction(state), c.fatal) << c.name;
  }
}

}  // namespace
}  // namespace ks
