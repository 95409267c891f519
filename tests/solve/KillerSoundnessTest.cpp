// No killer technique removes a digit of the solution: on puzzles with a known unique solution the fourteen
// and the techniques run in turn, and after every technique that removed something the solution must still
// be open everywhere.
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "io/PuzzleLoader.h"
#include "killer/CageComparison.h"
#include "killer/Chains.h"
#include "killer/CommonPeer.h"
#include "killer/Forcing.h"
#include "killer/KillerSubset.h"
#include "killer/Leftovers.h"
#include "killer/OverlappingSums.h"
#include "killer/Parity.h"
#include "solve/KillerFixture.h"
#include "solve/SolveLoop.h"
#include "support/RandomPuzzle.h"

namespace ks {
namespace {

using Solution = std::array<int, kCells>;
using TechniqueFunction = bool (*)(SolverState&, NoRecords&);

struct Named {
  const char* name;
  TechniqueFunction run;
};

constexpr std::array<Named, 7> kTechniques{{{"cage-comparison", cageComparison<NoRecords>},
                                            {"killer-subset", killerSubset<NoRecords>},
                                            {"common-peer", commonPeer<NoRecords>},
                                            {"leftovers", leftovers<NoRecords>},
                                            {"parity", parity<NoRecords>},
                                            {"overlapping-sums", overlappingSums<NoRecords>},
                                            {"chains", chains<NoRecords>}}};

std::string lostSolutionDigit(const SolverState& state, const Solution& solution) {
  for (int cell = 0; cell < kCells; ++cell)
    if ((state.cube.openCells()[cell] & digitBit(solution[cell])) == 0) {
      std::string text = test::removalsBetween(CandidateCube{}, CandidateCube{});
      text.append("cell ").append(std::to_string(cell)).append(" lost ").append(std::to_string(solution[cell]));
      return text;
    }
  return {};
}

void propagateWithFourteen(void*, SolverState& state, DeductionLog*) { test::runFourteen(state); }

// The fourteen to their fixed point, then every technique on a copy of the board, each checked; the board
// goes on from the first in order that removed something, the forcing last. Returns how many times each
// technique removed something.
std::array<int, kTechniques.size() + 1> solveChecked(SolverState& state, const Solution& solution,
                                                     const std::string& label) {
  std::array<int, kTechniques.size() + 1> fired{};
  const ForcingPropagation propagation{nullptr, propagateWithFourteen};
  auto trial = std::make_unique<SolverState>();
  auto next = std::make_unique<SolverState>();
  for (int round = 0; round < 400; ++round) {
    test::runFourteen(state);
    EXPECT_EQ(lostSolutionDigit(state, solution), "") << label << " after the fourteen";
    if (countCandidates(state) == kCells) break;
    bool progressed = false;
    for (std::size_t t = 0; t < kTechniques.size(); ++t) {
      *trial = state;
      NoRecords sink;
      if (!kTechniques[t].run(*trial, sink)) continue;
      ++fired[t];
      const std::string lost = lostSolutionDigit(*trial, solution);
      EXPECT_EQ(lost, "") << label << " after " << kTechniques[t].name;
      if (!lost.empty()) return fired;
      if (!progressed) *next = *trial;
      progressed = true;
    }
    if (progressed) {
      state = *next;
      continue;
    }
    NoRecords sink;
    if (!forcing(state, propagation, sink)) break;
    ++fired.back();
    const std::string lost = lostSolutionDigit(state, solution);
    EXPECT_EQ(lost, "") << label << " after forcing";
    if (!lost.empty()) return fired;
  }
  return fired;
}

TEST(KillerSoundness, RandomPuzzlesKeepTheirSolution) {
  std::mt19937 rng(424242);
  std::array<int, kTechniques.size() + 1> fired{};
  for (int round = 0; round < 200; ++round) {
    test::RandomPuzzle puzzle =
        round % 4 != 0 ? test::makeLargeCagePuzzle(rng, 4 + round % 3) : test::makeRandomPuzzle(rng, 3 + round % 7);
    const auto counts =
        solveChecked(puzzle.state, puzzle.solution, std::string("random puzzle ").append(std::to_string(round)));
    for (std::size_t t = 0; t < fired.size(); ++t) fired[t] += counts[t];
  }
  // Every technique must have had its chance to be wrong: a sweep that never fires proves nothing.
  for (std::size_t t = 0; t < kTechniques.size(); ++t) EXPECT_GT(fired[t], 0) << kTechniques[t].name;
  EXPECT_GT(fired.back(), 0) << "forcing";
}

Solution readSolution(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string digits;
  in >> digits;
  Solution solution{};
  for (int row = 0; row < kSide; ++row)
    for (int column = 0; column < kSide; ++column)
      solution[cellIndex(column, row)] = digits.at(static_cast<std::size_t>(kSide * row + column)) - '0';
  return solution;
}

TEST(KillerSoundness, KeptHardPuzzlesKeepTheirSolution) {
  const std::filesystem::path folder = std::filesystem::path(KS_SOURCE_DIR) / "puzzles" / "hard";
  for (const char* name : {"k-01", "k-09", "k-22", "k-34", "k-48"}) {
    const LoadResult loaded = loadPuzzle((folder / (std::string(name) + ".txt")).string());
    ASSERT_TRUE(loaded.ok()) << name;
    auto state = std::make_unique<SolverState>();
    setPuzzle(*state, loaded.value());
    resetCandidates(*state);
    solveChecked(*state, readSolution(folder / (std::string(name) + ".sol")), name);
  }
}

}  // namespace
}  // namespace ks
