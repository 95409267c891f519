// Every deduction is sound: on valid puzzles made here, no switch set ever removes a digit of the known
// solution, places a wrong digit, or reaches a contradiction.
#include <random>

#include <gtest/gtest.h>

#include "shell/SolveDriver.h"
#include "shell/SolveLoop.h"
#include "support/RandomPuzzle.h"

namespace ks {
namespace {

// The solution digit must stay open even in a cell already placed, while an unplaced cell (0) is
// fine, since a solve may stop unfinished. A failed ASSERT returns from this helper alone, so the
// caller goes on with its next round.
void expectSolutionIntact(const SolverState& state, const std::array<int, kCells>& solution, int round) {
  for (int x = 0; x < kSide; ++x) {
    for (int y = 0; y < kSide; ++y) {
      int digit = solution[cellIndex(x, y)];
      ASSERT_TRUE(state.cube.isOpen(x, y, digit)) << "round " << round << " cell " << x << "," << y;
      int placed = state.cube.placed(x, y);
      ASSERT_TRUE(placed == 0 || placed == digit) << "round " << round << " cell " << x << "," << y;
    }
  }
  ASSERT_FALSE(hasContradiction(state)) << "round " << round;
}

TEST(Soundness, NoSwitchSetRemovesADigitOfTheSolution) {
  std::mt19937 rng(2024);
  for (int round = 0; round < 400; ++round) {
    // The second argument runs from 2 to 10 and starts over: round 8 gives 10, round 9 gives 2.
    test::RandomPuzzle puzzle = test::makeRandomPuzzle(rng, 2 + round % 9);
    SolverState& state = puzzle.state;
    // Every fifth round turns all switches on and draws nothing from rng, as the || stops early;
    // otherwise each switch takes one random bit.
    for (const SwitchInfo& info : kSwitchTable) state.switches.set(info.id, round % 5 == 0 || (rng() & 1u) != 0);
    solvePuzzle(state);
    expectSolutionIntact(state, puzzle.solution, round);
  }
}

TEST(Soundness, EverySwitchAloneIsSound) {
  std::mt19937 rng(99);
  for (const SwitchInfo& info : kSwitchTable) {
    for (int round = 0; round < 25; ++round) {
      test::RandomPuzzle puzzle = test::makeRandomPuzzle(rng, 3 + round % 6);
      // Clearing has to come first, or it would wipe the one switch under test.
      puzzle.state.switches.setAll(false);
      puzzle.state.switches.set(info.id, true);
      solvePuzzle(puzzle.state);
      expectSolutionIntact(puzzle.state, puzzle.solution, round);
    }
  }
}

}  // namespace
}  // namespace ks
