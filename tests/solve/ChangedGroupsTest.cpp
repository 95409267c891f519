// The group sweeps that pass by the groups unchanged since a settled board (the ones forcing and the tier
// after it use) remove exactly what the full sweeps remove, on boards narrowed from one where the whole tier
// found nothing: the board where a --logic killer solve of a hard puzzle stops, with an assumption followed
// by the passes. And they do pass by: on a board that is not settled they leave unchanged groups alone.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "io/PuzzleLoader.h"
#include "killer/InnieOutieDifference.h"
#include "killer/MinMax.h"
#include "killer/Wide45.h"
#include "solve/SolveLoop.h"

namespace ks {
namespace {

using Full = bool (*)(SolverState&, NoRecords&);
using SinceSettled = bool (*)(SolverState&, const CandidateCube&, NoRecords&);

struct Sweep {
  const char* name;
  Full full;
  SinceSettled sinceSettled;
};

const std::array<Sweep, 3> kSweeps{{
    {"min-max", minMax<NoRecords>, minMaxWhereChanged<NoRecords>},
    {"innie-outie-difference", innieOutieDifference<NoRecords>, innieOutieDifferenceWhereChanged<NoRecords>},
    {"wide-45", wide45<NoRecords>, wide45WhereChanged<NoRecords>},
}};

std::unique_ptr<SolverState> stoppedBoard(const std::string& name) {
  const LoadResult loaded = loadPuzzle(std::string(KS_SOURCE_DIR) + "/puzzles/hard49/" + name + ".txt");
  EXPECT_TRUE(loaded.ok()) << name;
  auto state = std::make_unique<SolverState>();
  if (!loaded.ok()) return state;
  setPuzzle(*state, loaded.value());
  solvePuzzle(*state, Logic::Killer);
  return state;
}

// The passes to their fixed point from the board as it stands.
void runPassesToFixedPoint(SolverState& state) {
  for (int total = countCandidates(state);;) {
    TechniquePass(state);
    const int now = countCandidates(state);
    if (now == total || hasContradiction(state)) return;
    total = now;
  }
}

TEST(ChangedGroups, SweepsSinceASettledBoardRemoveWhatFullSweepsRemove) {
  int differing = 0;  // assumptions after which a full sweep removed something: the cases that test anything
  for (const char* puzzle : {"k-01", "k-22", "k-34"}) {
    const std::unique_ptr<SolverState> settled = stoppedBoard(puzzle);
    for (int cell = 0, tried = 0; cell < kCells && tried < 12; ++cell) {
      const DigitMask open = settled->cube.openCells()[cell];
      if (settled->cube.placedCells()[cell] != 0 || digitCount(open) > 3) continue;
      ++tried;
      for (int d = 1; d <= kSide; ++d) {
        if ((open & digitBit(d)) == 0) continue;
        auto narrowed = std::make_unique<SolverState>(*settled);
        narrowed->cube.openCells()[cell] = digitBit(d);
        runPassesToFixedPoint(*narrowed);
        for (const Sweep& sweep : kSweeps) {
          auto full = std::make_unique<SolverState>(*narrowed);
          auto since = std::make_unique<SolverState>(*narrowed);
          NoRecords sink;
          const bool fullRemoved = sweep.full(*full, sink);
          EXPECT_EQ(sweep.sinceSettled(*since, settled->cube, sink), fullRemoved)
              << puzzle << " " << sweep.name << " cell " << cell << " digit " << d;
          EXPECT_EQ(since->cube, full->cube) << puzzle << " " << sweep.name << " cell " << cell << " digit " << d;
          differing += fullRemoved;
        }
      }
    }
  }
  EXPECT_GT(differing, 10);
}

TEST(ChangedGroups, GroupsUnchangedSinceTheGivenBoardArePassedBy) {
  // Right after the passes, before the tier, min-max still finds something on k-01; given that very board as
  // the settled one, the sweep has no changed group to look at.
  const LoadResult loaded = loadPuzzle(std::string(KS_SOURCE_DIR) + "/puzzles/hard49/k-01.txt");
  ASSERT_TRUE(loaded.ok());
  auto state = std::make_unique<SolverState>();
  setPuzzle(*state, loaded.value());
  solvePuzzle(*state, Logic::Panel);
  auto full = std::make_unique<SolverState>(*state);
  NoRecords sink;
  ASSERT_TRUE(minMax(*full, sink));
  const CandidateCube before = state->cube;
  EXPECT_FALSE(minMaxWhereChanged(*state, before, sink));
  EXPECT_EQ(state->cube, before);
}

}  // namespace
}  // namespace ks
