#pragma once
// Small boards for the killer technique tests: a few cages given by their cells and sums (every other cell a
// cage of its own without a sum, which no technique can use), candidates set with setCells, and the removals
// of one run read back as text ("r1c4-789 r1c5-789": cell, lost digits; cellIndex order, column by column).

#include <string>
#include <string_view>
#include <vector>

#include "core/DeductionSink.h"
#include "core/SolverState.h"

namespace ks::test {

struct FixtureCage {
  std::string_view cells;  // "r1c1 r1c2"
  int sum;
};

SolverState killerFixture(const std::vector<FixtureCage>& cages, std::string_view candidates);

std::string removalsBetween(const CandidateCube& before, const CandidateCube& after);

// Runs a technique once on the fixture; the removals it made, and whether it said it removed something.
struct FixtureRun {
  std::string removals;
  bool reported = false;
};

template <typename Technique>
FixtureRun runOnFixture(const std::vector<FixtureCage>& cages, std::string_view candidates, Technique technique) {
  SolverState state = killerFixture(cages, candidates);
  const CandidateCube before = state.cube;
  NoRecords sink;
  const bool reported = technique(state, sink);
  return {removalsBetween(before, state.cube), reported};
}

// The pass loop of the fourteen, all on, from the board as it stands to its fixed point.
void runFourteen(SolverState& state);

}  // namespace ks::test
