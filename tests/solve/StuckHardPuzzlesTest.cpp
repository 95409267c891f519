// Hard puzzles where every technique of the tier but overlapping-sums stops at the fourteen's fixed point: there
// a cage and a group of the rule of 45 that share cells give the first removal, which keeps the solution, and
// its record names both sums.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/Cell.h"
#include "core/DeductionLog.h"
#include "io/PuzzleLoader.h"
#include "killer/KillerTier.h"
#include "solve/KillerFixture.h"

namespace ks {
namespace {

std::string solutionOf(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string digits;
  in >> digits;
  return digits;
}

TEST(StuckHardPuzzles, OverlappingSumsFindsTheFirstRemoval) {
  const std::filesystem::path folder = std::filesystem::path(KS_SOURCE_DIR) / "puzzles" / "hard49";
  for (const char* name : {"k-34", "k-38", "k-48"}) {
    SCOPED_TRACE(name);
    const LoadResult loaded = loadPuzzle((folder / (std::string(name) + ".txt")).string());
    ASSERT_TRUE(loaded.ok());
    auto state = std::make_unique<SolverState>();
    setPuzzle(*state, loaded.value());
    resetCandidates(*state);
    test::runFourteen(*state);
    const int before = countCandidates(*state);
    for (const TierStep<NoRecords>& step : kKillerTier<NoRecords>) {
      if (step.technique == Technique::OverlappingSums) break;
      auto trial = std::make_unique<SolverState>(*state);
      NoRecords none;
      EXPECT_FALSE(step.run(*trial, none)) << "technique " << static_cast<int>(step.technique);
    }
    DeductionLog log(*state);
    ASSERT_TRUE(overlappingSums(*state, log));
    ASSERT_FALSE(log.records().empty());
    EXPECT_LT(countCandidates(*state), before);
    for (const DeductionRecord& record : log.records()) {
      EXPECT_EQ(record.technique, Technique::OverlappingSums);
      EXPECT_FALSE(record.removed.empty());
      EXPECT_NE(record.cage, 0);
      EXPECT_NE(record.detail.find("rule of 45"), std::string::npos) << record.detail;
      EXPECT_NE(record.detail.find("cage"), std::string::npos) << record.detail;
    }
    const std::string solution = solutionOf(folder / (std::string(name) + ".sol"));
    for (int reading = 0; reading < kCells; ++reading) {
      const Cell cell = Cell::fromReadingIndex(reading);
      EXPECT_NE(state->cube.openCells()[cell.index()] & digitBit(solution.at(static_cast<std::size_t>(reading)) - '0'),
                0)
          << cell.name();
    }
  }
}

}  // namespace
}  // namespace ks
