// No technique of the tier removes a digit of the solution: on the samples and the 49 hard puzzles (their
// unique solution beside each, as the exact solver's tests check) and on random puzzles made here, after the passes,
// every technique alone until it finds nothing, and whole solves with the tier, explained or not, leave the solution
// open.
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

#include <gtest/gtest.h>

#include "core/DeductionLog.h"
#include "io/PuzzleLoader.h"
#include "killer/KillerTier.h"
#include "solve/SolveLoop.h"
#include "solve/SolveWithSwitches.h"
#include "support/RandomPuzzle.h"

namespace ks {
namespace {

using Solution = std::array<int, kCells>;

::testing::AssertionResult solutionIntact(const SolverState& state, const Solution& solution) {
  for (int cell = 0; cell < kCells; ++cell) {
    const int digit = solution[static_cast<std::size_t>(cell)];
    if ((state.cube.openCells()[cell] & digitBit(digit)) == 0)
      return ::testing::AssertionFailure() << "cell " << cell << " lost its solution digit " << digit;
    const int placed = state.cube.placedCells()[cell];
    if (placed != 0 && placed != digit) return ::testing::AssertionFailure() << "cell " << cell << " placed wrong";
  }
  return ::testing::AssertionSuccess();
}

// The passes to their fixed point, then one technique of the tier a few times while it removes. Whole solves
// (below) check every puzzle; this gives each technique its turn where the earlier ones would have got there
// first, on a share of the puzzles, so that the sanitizer build runs it in minutes.
void expectEachTechniqueSound(const Puzzle& puzzle, const Solution& solution, const std::string& name) {
  auto state = std::make_unique<SolverState>();
  setPuzzle(*state, puzzle);
  for (const TierStep<NoRecords>& step : kKillerTier<NoRecords>) {
    solveWithSwitches(*state, kAllSwitches);
    NoRecords none;
    for (int round = 0; round < 3 && step.run(*state, none); ++round)
      ASSERT_TRUE(solutionIntact(*state, solution)) << name << " technique " << static_cast<int>(step.technique);
  }
}

// Forcing takes a tenth to a third of a second on a hard puzzle, seconds with the sanitizers: here three of
// the hard ones that it solves and a tenth of the random ones are solved with it, and forcing's own tests
// (KillerSoundnessTest.cpp) try it on both.
void expectTierSolvesSound(const Puzzle& puzzle, const Solution& solution, const std::string& name, bool forcing) {
  auto state = std::make_unique<SolverState>();
  setPuzzle(*state, puzzle);
  for (Logic logic : {Logic::Killer, Logic::All}) {
    if (logic == Logic::All && !forcing) continue;
    solveWithSwitches(*state, kAllSwitches, logic);
    ASSERT_TRUE(solutionIntact(*state, solution)) << name << " logic " << logicName(logic);
    EXPECT_FALSE(hasContradiction(*state)) << name;
    auto explained = std::make_unique<SolverState>(*state);
    DeductionLog log(*explained);
    solvePuzzleReporting(*explained, log, logic);
    EXPECT_EQ(explained->cube, state->cube) << name << ": the explained solve ends where the plain one does";
  }
}

TEST(TierSoundness, KeptPuzzlesKeepTheirSolution) {
  const std::filesystem::path folder = std::filesystem::path(KS_SOURCE_DIR) / "puzzles";
  std::vector<std::filesystem::path> files;
  for (const char* sub : {"", "hard49"})
    for (const auto& entry : std::filesystem::directory_iterator(folder / sub))
      if (entry.path().extension() == ".txt") files.push_back(entry.path());
  ASSERT_GE(files.size(), 49u + 5u);
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::filesystem::path& file = files[i];
    const bool hard = file.parent_path().filename() == "hard49";
    const LoadResult loaded = loadPuzzle(file.string());
    ASSERT_TRUE(loaded.ok()) << file;
    const Puzzle& puzzle = loaded.value();
    std::ifstream sol(std::filesystem::path(file).replace_extension(".sol"));
    std::string digits;
    sol >> digits;
    ASSERT_EQ(digits.size(), 81u) << file;
    Solution solution{};
    for (int reading = 0; reading < kCells; ++reading)
      solution[static_cast<std::size_t>(cellIndex(reading % kSide, reading / kSide))] = digits[reading] - '0';
    if (!hard || i % 4 == 0) expectEachTechniqueSound(puzzle, solution, file.filename().string());
    const std::string name = file.filename().string();
    const bool forcedHard = name == "k-03.txt" || name == "k-22.txt" || name == "k-25.txt";
    expectTierSolvesSound(puzzle, solution, name, !hard || forcedHard);
  }
}

TEST(TierSoundness, RandomPuzzlesKeepTheirSolution) {
  std::mt19937 rng(2027);
  for (int round = 0; round < 100; ++round) {
    test::RandomPuzzle made =
        round % 2 == 0 ? test::makeRandomPuzzle(rng, 2 + round % 7) : test::makeLargeCagePuzzle(rng, 2 + round % 4);
    const Puzzle puzzle = puzzleOf(made.state);
    if (round % 3 == 0) expectEachTechniqueSound(puzzle, made.solution, "random " + std::to_string(round));
    expectTierSolvesSound(puzzle, made.solution, "random " + std::to_string(round), round % 10 == 0);
  }
}

}  // namespace
}  // namespace ks
