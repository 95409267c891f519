// The one entry point of a solve: the switch set it is given is the one the state keeps, and its outcome says
// what the solved board shows.
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "solve/SolveLoop.h"
#include "solve/SolveWithSwitches.h"
#include "support/LoadInto.h"

namespace ks {
namespace {

TEST(SolveWithSwitches, TheStateKeepsExactlyTheSetItWasGiven) {
  // The empty set, the full set, bits 0 and 2, the highest bit alone, and everything but bit 3:
  // both ends of the range and gaps within it, so a dropped or shifted bit shows up.
  for (SwitchSet set : {SwitchSet{0}, kAllSwitches, SwitchSet{0b101}, SwitchSet{1u << (kSwitchCount - 1)},
                        static_cast<SwitchSet>(kAllSwitches & ~(1u << 3))}) {
    TechniqueSwitches switches;
    applySwitches(switches, set);
    EXPECT_EQ(switchSetOf(switches), set);
    for (const SwitchInfo& info : kSwitchTable) EXPECT_EQ(switches.isOn(info.id), contains(set, info.id));
  }
  EXPECT_EQ(switchSetOf(TechniqueSwitches{}), kAllSwitches);
}

TEST(SolveWithSwitches, ASolvedSampleIsSolvedWithoutContradiction) {
  auto state = std::make_unique<SolverState>();
  ASSERT_EQ(test::loadInto((std::filesystem::path(KS_SOURCE_DIR) / "puzzles" / "sample.txt").string(), *state),
            std::nullopt);
  const SolveOutcome all = solveWithSwitches(*state, kAllSwitches);
  EXPECT_TRUE(all.solved);
  EXPECT_FALSE(all.contradiction);
  // One candidate per cell: with no cell empty, kCells candidates over kCells cells leave exactly
  // one digit in each.
  EXPECT_EQ(all.candidatesLeft, kCells);
  EXPECT_EQ(switchSetOf(state->switches), kAllSwitches);

  // The same state is solved again without being loaded again. Its count has to rise above kCells,
  // so the solve must reopen candidates that the first one removed.
  const SolveOutcome none = solveWithSwitches(*state, 0);
  EXPECT_FALSE(none.solved);
  EXPECT_FALSE(none.contradiction);
  EXPECT_GT(none.candidatesLeft, kCells);
  EXPECT_EQ(none.candidatesLeft, state->candidateTotal);
  EXPECT_EQ(switchSetOf(state->switches), 0);
}

TEST(SolveWithSwitches, AContradictionIsNoSolution) {
  SolverState state;
  // Both cells lie in row 0, so they must differ and reach at most 9 + 8 = 17. The other cells
  // keep cage 0.
  state.cageMap.set(0, 0, 1);
  state.cageMap.set(1, 0, 1);
  state.cageCount = 1;
  state.cageSums[1] = 18;  // two different digits cannot make 18
  setPuzzle(state, puzzleOf(state));
  const SolveOutcome outcome = solveWithSwitches(state, kAllSwitches);
  EXPECT_TRUE(outcome.contradiction);
  EXPECT_FALSE(outcome.solved);
  EXPECT_EQ(outcome.contradiction, hasContradiction(state));
}

}  // namespace
}  // namespace ks
