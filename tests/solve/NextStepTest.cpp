// The next step of a hint: sound on every position along a whole walk (no removal of a solution digit, no
// wrong placement), the simplest technique first, and as strong in the end as the pass loop.
#include <random>

#include <gtest/gtest.h>

#include "solve/NextStep.h"
#include "solve/Position.h"
#include "solve/SolveLoop.h"
#include "solve/SolveWithSwitches.h"
#include "support/KeptPuzzles.h"
#include "support/RandomPuzzle.h"

namespace ks {
namespace {

// Checks one step against the solution, then makes it; false when there was none.
bool soundStep(SolverState& state, const SolvedGrid& solution, const std::string& where, Logic logic) {
  const std::optional<DeductionRecord> step = nextStep(state, logic);
  if (!step) return false;
  EXPECT_TRUE(!step->removed.empty() || step->placed) << where;
  for (const CellDigits& entry : step->removed) {
    EXPECT_EQ(entry.digits & digitBit(solution[entry.cell]), 0)
        << where << ": " << static_cast<int>(step->technique) << " removes the solution's digit of cell "
        << +entry.cell;
  }
  if (step->placed) {
    EXPECT_EQ(step->placed->digit, solution[step->placed->cell]) << where << ": " << static_cast<int>(step->technique);
  }
  applyStep(state, *step);
  return true;
}

// Walks from the position to where no step is left; the number of steps.
int walk(SolverState& state, const SolvedGrid& solution, const std::string& name, Logic logic = Logic::Panel) {
  int steps = 0;
  while (steps < 2 * kFullTotal && soundStep(state, solution, name + " step " + std::to_string(steps + 1), logic))
    ++steps;
  return steps;
}

Progress halfSolved(const SolvedGrid& solution) {
  Progress progress;
  for (int cell = 0; cell < kCells; ++cell)
    if (cell % 2 == 0) progress.placed[cell] = solution[cell];
  return progress;
}

TEST(NextStep, EveryStepOfAWalkIsSoundFromAnEmptyAndAHalfSolvedBoard) {
  for (const test::KeptPuzzle& kept : test::keptPuzzles(true)) {
    SolverState empty = stateFromProgress(kept.puzzle, Progress{});
    EXPECT_GT(walk(empty, kept.solution, kept.name), 0) << kept.name;
    SolverState half = stateFromProgress(kept.puzzle, halfSolved(kept.solution));
    walk(half, kept.solution, kept.name + " half solved");
    for (int cell = 0; cell < kCells; ++cell)
      EXPECT_EQ(half.cube.placedCells()[cell], kept.solution[cell]) << kept.name << " half solved, cell " << cell;
  }
}

// With the killer tier the walk goes on where the fourteen stall, every step still sound, and ends where a
// solve with the tier ends.
TEST(NextStep, TheKillerTierTakesAWalkAsFarAsASolveWithTheTier) {
  int further = 0;
  for (const test::KeptPuzzle& kept : test::keptPuzzles(true)) {
    if (!kept.name.starts_with("hard/")) continue;
    SolverState panel = stateFromProgress(kept.puzzle, Progress{});
    walk(panel, kept.solution, kept.name);
    SolverState killer = panel;
    walk(killer, kept.solution, kept.name + " with the tier", Logic::Killer);
    further += countCandidates(killer) < countCandidates(panel) ? 1 : 0;
    SolverState solved;
    setPuzzle(solved, kept.puzzle);
    solveWithSwitches(solved, kAllSwitches, Logic::Killer);
    EXPECT_EQ(countCandidates(killer), countCandidates(solved)) << kept.name;
  }
  EXPECT_GE(further, 3);
}

TEST(NextStep, RandomPuzzlesWalkSoundly) {
  std::mt19937 rng(25);
  for (int round = 0; round < 40; ++round) {
    test::RandomPuzzle random = test::makeRandomPuzzle(rng, 2 + round % 7);
    SolvedGrid solution{};
    for (int cell = 0; cell < kCells; ++cell) solution[cell] = static_cast<std::uint8_t>(random.solution[cell]);
    SolverState state = stateFromProgress(puzzleOf(random.state), Progress{});
    walk(state, solution, "random " + std::to_string(round));
  }
}

// Steps one at a time get as far as the pass loop with every technique on: the order changes what is found
// first, never what is found in the end.
TEST(NextStep, AWalkEndsWhereThePassLoopEnds) {
  for (const test::KeptPuzzle& kept : test::keptPuzzles(false)) {
    SolverState stepped = stateFromProgress(kept.puzzle, Progress{});
    walk(stepped, kept.solution, kept.name);
    SolverState solved;
    setPuzzle(solved, kept.puzzle);
    solveWithSwitches(solved, kAllSwitches);
    EXPECT_EQ(stepped.cube, solved.cube) << kept.name;
  }
}

TEST(NextStep, AnOpenNakedSingleComesBeforeEveryHarderStep) {
  const test::KeptPuzzle kept = test::keptPuzzles(false).front();
  Progress progress;
  const int cell = cellIndex(4, 4);
  progress.notes[cell] = digitBit(kept.solution[cell]);
  const std::optional<DeductionRecord> step = nextStep(stateFromProgress(kept.puzzle, progress), Logic::Panel);
  ASSERT_TRUE(step);
  EXPECT_EQ(step->technique, Technique::NakedSingle);
  ASSERT_TRUE(step->placed);
  EXPECT_EQ(step->placed->cell, cell);
  EXPECT_EQ(step->placed->digit, kept.solution[cell]);
}

TEST(NextStep, ABoardOfNakedSinglesIsHintedASingle) {
  for (const test::KeptPuzzle& kept : test::keptPuzzles(true)) {
    Progress progress;
    for (int cell = 0; cell < kCells; ++cell)
      if (cell % 9 != 4) progress.placed[cell] = kept.solution[cell];
    const std::optional<DeductionRecord> step = nextStep(stateFromProgress(kept.puzzle, progress), Logic::Panel);
    ASSERT_TRUE(step) << kept.name;
    EXPECT_TRUE(step->technique == Technique::NakedSingle || step->technique == Technique::HiddenSingle)
        << kept.name << ": " << static_cast<int>(step->technique);
  }
}

TEST(NextStep, APlacedDigitStillInItsPeersNotesIsTakenOutFirst) {
  const test::KeptPuzzle kept = test::keptPuzzles(false).front();
  Progress progress;
  const int placed = cellIndex(0, 0), peer = cellIndex(5, 0);
  const int digit = kept.solution[placed];
  progress.placed[placed] = static_cast<std::uint8_t>(digit);
  progress.notes[peer] = static_cast<DigitMask>(digitBit(digit) | digitBit(kept.solution[peer]));
  SolverState state = stateFromProgress(kept.puzzle, progress);
  const std::optional<DeductionRecord> step = nextStep(state, Logic::Panel);
  ASSERT_TRUE(step);
  EXPECT_EQ(step->technique, Technique::NakedSingle);
  ASSERT_EQ(step->removed.size(), 1u);
  EXPECT_EQ(step->removed[0].cell, peer);
  EXPECT_EQ(step->removed[0].digits, digitBit(digit));
  applyStep(state, *step);
  EXPECT_EQ(state.cube.openCells()[peer], digitBit(kept.solution[peer]));
}

TEST(NextStep, AFinishedBoardHasNoStep) {
  const test::KeptPuzzle kept = test::keptPuzzles(false).front();
  Progress progress;
  for (int cell = 0; cell < kCells; ++cell) progress.placed[cell] = kept.solution[cell];
  EXPECT_FALSE(nextStep(stateFromProgress(kept.puzzle, progress), Logic::All));
}

}  // namespace
}  // namespace ks
