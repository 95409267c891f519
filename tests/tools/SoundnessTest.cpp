// Every deduction is sound: on valid puzzles made here, no switch set ever removes a digit of the known
// solution, places a wrong digit, or reaches a contradiction.
#include <filesystem>
#include <memory>
#include <random>

#include <gtest/gtest.h>

#include "io/PuzzleLoader.h"
#include "search/ExactSolver.h"
#include "solve/SolveLoop.h"
#include "solve/SolveWithSwitches.h"
#include "support/RandomPuzzle.h"

namespace ks {
namespace {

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
    test::RandomPuzzle puzzle = test::makeRandomPuzzle(rng, 2 + round % 9);
    SolverState& state = puzzle.state;
    SwitchSet set = 0;
    for (const SwitchInfo& info : kSwitchTable)
      if (round % 5 == 0 || (rng() & 1u) != 0) set = static_cast<SwitchSet>(set | switchBit(info.id));
    solveWithSwitches(state, set);
    expectSolutionIntact(state, puzzle.solution, round);
  }
}

TEST(Soundness, EverySwitchAloneIsSound) {
  std::mt19937 rng(99);
  for (const SwitchInfo& info : kSwitchTable) {
    for (int round = 0; round < 25; ++round) {
      test::RandomPuzzle puzzle = test::makeRandomPuzzle(rng, 3 + round % 6);
      solveWithSwitches(puzzle.state, switchBit(info.id));
      expectSolutionIntact(puzzle.state, puzzle.solution, round);
    }
  }
}

// The samples and hard puzzles, whose solution the exact solver works out (it is checked against the
// independent counter in tests/search): every switch set, all on and each alone, leaves that solution intact.
TEST(Soundness, NoSwitchSetRemovesADigitOfTheExactSolutionOfAKeptPuzzle) {
  const std::filesystem::path folder = std::filesystem::path(KS_SOURCE_DIR) / "puzzles";
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".txt") files.push_back(entry.path());
  for (const char* name : {"k-01.txt", "k-09.txt", "k-22.txt", "k-48.txt"}) files.push_back(folder / "hard" / name);
  for (const auto& file : files) {
    const LoadResult loaded = loadPuzzle(file.string());
    ASSERT_TRUE(loaded.ok()) << file;
    const SearchResult exact = searchSolutions(loaded.value());
    ASSERT_EQ(exact.count, 1) << file;
    std::array<int, kCells> solution{};
    for (int cell = 0; cell < kCells; ++cell) solution[cell] = exact.solutions[0][cell];
    auto state = std::make_unique<SolverState>();
    setPuzzle(*state, loaded.value());
    for (int alone = -1; alone < static_cast<int>(kSwitchTable.size()); ++alone) {
      resetCandidates(*state);
      solveWithSwitches(*state, alone < 0 ? kAllSwitches : switchBit(kSwitchTable[static_cast<std::size_t>(alone)].id));
      expectSolutionIntact(*state, solution, alone);
    }
  }
}

}  // namespace
}  // namespace ks
