// A finished board is recognised, nothing else is taken for one, and the solve that stops early on it ends
// exactly where passes run until one removes nothing would end, with the same count of passes.
#include <random>

#include <gtest/gtest.h>

#include "solve/CubeLine.h"
#include "solve/FinishedBoard.h"
#include "solve/SolveLoop.h"
#include "support/RandomPuzzle.h"

namespace ks {
namespace {

void fillWithSolution(SolverState& state, const std::array<int, kCells>& solution) {
  for (int column = 0; column < kSide; ++column) {
    for (int row = 0; row < kSide; ++row) {
      const int d = solution[cellIndex(column, row)];
      state.cube.setPlaced(column, row, d);
      state.cube.setOpenMask(column, row, digitBit(d));
    }
  }
}

void randomSwitches(SolverState& state, std::mt19937& rng) {
  for (const SwitchInfo& info : kSwitchTable) state.switches.set(info.id, (rng() & 1u) != 0);
}

TEST(FinishedBoard, ASolvedGridIsFinishedAndNoPassChangesIt) {
  std::mt19937 rng(15);
  for (int round = 0; round < 60; ++round) {
    test::RandomPuzzle puzzle = test::makeRandomPuzzle(rng, 1 + round % 10);
    SolverState& state = puzzle.state;
    if (round % 2 == 0) randomSwitches(state, rng);
    fillWithSolution(state, puzzle.solution);
    ASSERT_TRUE(isFinishedBoard(state)) << "round " << round;
    const CandidateCube before = state.cube;
    TechniquePass(state);
    ASSERT_EQ(cubeLine(state.cube), cubeLine(before)) << "round " << round;
  }
}

struct Damage {
  const char* name;
  void (*apply)(SolverState&, const std::array<int, kCells>& solution);
};

const Damage kDamages[] = {
    {"a cell holds its digit without its placement", [](SolverState& s, const auto&) { s.cube.setPlaced(4, 4, 0); }},
    {"a placed cell keeps a second digit",
     [](SolverState& s, const auto& solution) {
       const int d = solution[cellIndex(2, 7)];
       s.cube.setOpenMask(2, 7, static_cast<DigitMask>(digitBit(d) | digitBit(d % 9 + 1)));
     }},
    {"a cell without a digit", [](SolverState& s, const auto&) { s.cube.setOpenMask(8, 0, 0); }},
    {"a cage sum one too high", [](SolverState& s, const auto&) { s.cageSums[s.cageMap.at(6, 3)] += 1; }},
};

TEST(FinishedBoard, ADamagedGridIsNotFinished) {
  std::mt19937 rng(16);
  for (const Damage& damage : kDamages) {
    for (int round = 0; round < 10; ++round) {
      test::RandomPuzzle puzzle = test::makeRandomPuzzle(rng, 2 + round % 8);
      fillWithSolution(puzzle.state, puzzle.solution);
      damage.apply(puzzle.state, puzzle.solution);
      EXPECT_FALSE(isFinishedBoard(puzzle.state)) << damage.name << ", round " << round;
    }
  }
}

// One-cell cages at the digits' sums: swapping two digits of a column together with their sums leaves every
// cage and the column right, and each of the two rows with a digit twice.
TEST(FinishedBoard, ADigitTwiceInARowIsNotFinishedEvenWithEveryCageAtItsSum) {
  std::mt19937 rng(17);
  test::RandomPuzzle puzzle = test::makeRandomPuzzle(rng, 1);
  SolverState& state = puzzle.state;
  std::array<int, kCells> grid = puzzle.solution;
  std::swap(grid[cellIndex(3, 0)], grid[cellIndex(3, 1)]);
  for (int cell = 0; cell < kCells; ++cell) state.cageSums[state.cageMap.cells()[cell]] = grid[cell];
  setPuzzle(state, puzzleOf(state));
  fillWithSolution(state, grid);
  EXPECT_FALSE(isFinishedBoard(state));
  fillWithSolution(state, puzzle.solution);
  EXPECT_FALSE(isFinishedBoard(state)) << "the swapped sums no longer fit the true grid";
}

// Passes run until one removes nothing, as the solve ran before it learnt to recognise a finished board.
int solveByFullPasses(SolverState& state) {
  resetCandidates(state);
  int passes = 0;
  while (true) {
    const int previous = countCandidates(state);
    TechniquePass(state);
    ++passes;
    if (countCandidates(state) == previous) break;
  }
  state.candidateTotal = countCandidates(state);
  return passes;
}

TEST(FinishedBoard, TheSolveEndsLikeFullPassesWithTheSamePassCount) {
  std::mt19937 rng(18);
  int finished = 0;
  for (int round = 0; round < 200; ++round) {
    test::RandomPuzzle puzzle = test::makeRandomPuzzle(rng, 1 + round % 10);
    if (round % 3 != 0) randomSwitches(puzzle.state, rng);
    SolverState full = puzzle.state;
    const int passes = solvePuzzle(puzzle.state);
    ASSERT_EQ(passes, solveByFullPasses(full)) << "round " << round;
    ASSERT_EQ(cubeLine(puzzle.state.cube), cubeLine(full.cube)) << "round " << round;
    ASSERT_EQ(puzzle.state.cube.placedCells(), full.cube.placedCells()) << "round " << round;
    ASSERT_EQ(puzzle.state.candidateTotal, full.candidateTotal) << "round " << round;
    finished += isFinishedBoard(full) ? 1 : 0;
  }
  // The early stop must have been taken often enough to be tested.
  EXPECT_GT(finished, 20);
}

}  // namespace
}  // namespace ks
