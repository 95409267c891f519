// A given inside a cage: the cage keeps its cells and its sum, the solve starts with the given placed, and the
// exact solver holds it fixed, so the cage's no-repeat rule is never lost.
#include <string>

#include <gtest/gtest.h>

#include "formats/PuzzleImport.h"
#include "solve/SolveLoop.h"
#include "solve/SolveWithSwitches.h"

namespace ks {
namespace {

Puzzle importedText(std::string_view text) {
  ImportResult result = importPuzzleText(text);
  EXPECT_TRUE(result.ok()) << text;
  return result.ok() ? result.value().puzzle : Puzzle{};
}

// r2c4 and r2c5 share no house with r1c3; only their cage keeps them from repeating its given 1.
TEST(Givens, CageRuleCoversTheGivenInTheSolve) {
  SolverState state;
  setPuzzle(state, importedText("10: r1c3 r1c4 r2c4 r2c5\ngiven r1c3 = 1\n"));
  solveWithSwitches(state, kAllSwitches);
  EXPECT_EQ(state.cube.placed(2, 0), 1);
  for (auto [column, row] : {std::pair{3, 0}, std::pair{3, 1}, std::pair{4, 1}}) {
    SCOPED_TRACE(std::to_string(row + 1) + "," + std::to_string(column + 1));
    EXPECT_FALSE(state.cube.isOpen(column, row, 1));
    EXPECT_EQ(state.cube.openMask(column, row) & ~digitBit(1) & kAllDigits, digitBit(2) | digitBit(3) | digitBit(4));
  }
}

// A given that breaks a house is a contradiction of the first solve, before any technique ran.
TEST(Givens, ClashingGivensAreAContradiction) {
  SolverState state;
  setPuzzle(state, importedText("3: r9c8 r9c9\ngiven r1c1 = 5\ngiven r1c9 = 5\n"));
  solveWithSwitches(state, SwitchSet{0});
  EXPECT_TRUE(hasContradiction(state));
}

// Without givens nothing is placed before the first pass: the first solve of a puzzle starts from all open.
TEST(Givens, NoGivensNoPlacementBeforeThePasses) {
  SolverState state;
  setPuzzle(state, importedText("3: r9c8 r9c9\n"));
  solveWithSwitches(state, SwitchSet{0});
  int placed = 0;
  for (std::uint8_t d : state.cube.placedCells()) placed += d != 0;
  EXPECT_EQ(placed, 0);
}

}  // namespace
}  // namespace ks
