// puzzles/expected.tsv is what each sample and hard puzzle is: every puzzle there has its row, and the exact
// solver, the solve with all fourteen switches and the grading search agree with it.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "search/ExactSolver.h"
#include "solve/Grading.h"
#include "solve/SolveWithSwitches.h"
#include "support/ExpectedTable.h"
#include "support/LoadInto.h"

namespace ks {
namespace {

// Every count other than 0 and 1 reads as "multiple".
std::string verdictOf(const SearchResult& result) {
  if (result.count == 0) return "none";
  return result.count == 1 ? "unique" : "multiple";
}

// Each round of switch sets is solved in full and its outcomes are handed back in the order of the
// sets before the next round is asked for. One state serves all the solves, so a solve must not
// depend on what the one before it left there.
std::optional<int> fewestSolvingSwitches(SolverState& state) {
  GradingSearch search;
  while (!search.finished()) {
    std::vector<SolveOutcome> outcomes;
    for (SwitchSet set : search.round()) outcomes.push_back(solveWithSwitches(state, set));
    search.record(outcomes);
  }
  return search.result().minSwitches;
}

TEST(ExpectedTable, HasOneRowForEveryPuzzle) {
  const std::filesystem::path folder = test::expectedTablePath().parent_path();
  std::vector<std::string> present;
  // The iterator does not descend into subfolders, so "hard" is named as a folder of its own.
  for (const std::filesystem::path& sub : {folder, folder / "hard"})
    for (const auto& entry : std::filesystem::directory_iterator(sub))
      if (entry.path().extension() == ".txt") present.push_back(entry.path().lexically_relative(folder).string());
  std::vector<std::string> listed;
  for (const test::ExpectedPuzzle& row : test::expectedPuzzles()) listed.push_back(row.name);
  // Directory order is unspecified, so both lists are sorted. Comparing them whole catches a
  // puzzle without a row, a row without a puzzle and a row listed twice.
  std::sort(present.begin(), present.end());
  std::sort(listed.begin(), listed.end());
  // Two empty lists would compare equal and prove nothing.
  ASSERT_FALSE(present.empty());
  EXPECT_EQ(listed, present);
}

TEST(ExpectedTable, EveryPuzzleIsWhatItsRowSays) {
  for (const test::ExpectedPuzzle& row : test::expectedPuzzles()) {
    SCOPED_TRACE(row.name);
    auto state = std::make_unique<SolverState>();
    // A puzzle that does not load ends the whole test, while the mismatches below let the
    // remaining rows run.
    ASSERT_EQ(test::loadInto(row.file.string(), *state), std::nullopt) << "does not load";
    EXPECT_EQ(verdictOf(searchSolutions(puzzleOf(*state))), row.verdict);
    const SolveOutcome all = solveWithSwitches(*state, kAllSwitches);
    EXPECT_EQ(all.solved, row.solved);
    EXPECT_EQ(all.candidatesLeft, row.candidatesLeft);
    EXPECT_EQ(all.passes, row.passes);
    EXPECT_FALSE(all.contradiction);
    EXPECT_EQ(fewestSolvingSwitches(*state), row.minSwitches);
  }
}

}  // namespace
}  // namespace ks
