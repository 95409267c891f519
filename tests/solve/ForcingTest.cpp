// Forcing on small boards: a branch that breaks leaves the board with what the other branches agree on.
#include <gtest/gtest.h>

#include "killer/Forcing.h"
#include "killer/KillerBoard.h"
#include "solve/KillerFixture.h"
#include "support/TestSupport.h"

namespace ks {
namespace {

// The fixtures' cages have no sums, which the fourteen's cage sweep would read as impossible; the branches
// here need only this: a cell's one digit leaves the cells that share a house with it.
void propagateSingles(void*, SolverState& state, DeductionLog*) {
  for (bool changed = true; changed;) {
    changed = false;
    for (int cell = 0; cell < kCells; ++cell) {
      const DigitMask open = state.cube.openCells()[cell];
      if (digitCount(open) != 1) continue;
      killer::houseTable().peers[cell].forEach([&](int peer) {
        DigitMask& other = state.cube.openCells()[peer];
        if ((other & open) == 0) return;
        other = static_cast<DigitMask>(other & ~open);
        changed = true;
      });
    }
  }
}
constexpr ForcingPropagation kSingles{nullptr, propagateSingles};

// r1c1 holds 1 or 2; with 1, r2c1 and r1c2 (both in box 1) would both have to be 3.
constexpr std::string_view kBrokenBranch = "c0r0=12 c0r1=13 c1r0=13";

TEST(Forcing, ABrokenBranchLeavesWhatTheOtherBranchLeaves) {
  SolverState state = test::killerFixture({}, kBrokenBranch);
  SolverState onlyTwo = state;
  onlyTwo.cube.openCells()[cellIndex(0, 0)] = digitBit(2);
  propagateSingles(nullptr, onlyTwo, nullptr);
  NoRecords sink;
  ASSERT_TRUE(forcing(state, kSingles, sink));
  EXPECT_EQ(state.cube.openCells(), onlyTwo.cube.openCells());
}

TEST(Forcing, NearMissWhereEveryBranchStandsRemovesNothing) {
  SolverState state = test::killerFixture({}, "c0r0=12 c0r1=13 c1r0=14");
  const CandidateCube before = state.cube;
  NoRecords sink;
  EXPECT_FALSE(forcing(state, kSingles, sink));
  EXPECT_EQ(test::removalsBetween(before, state.cube), "");
}

TEST(Forcing, WithoutAPropagationNothingIsAssumed) {
  SolverState state = test::killerFixture({}, kBrokenBranch);
  NoRecords sink;
  EXPECT_FALSE(forcing(state, ForcingPropagation{}, sink));
}

TEST(Forcing, BrokenBoardsAreTold) {
  struct Case {
    const char* name;
    std::vector<test::FixtureCage> cages;
    std::string_view candidates;
    int emptyCell;  // -1: none
    bool broken;
  };
  const std::vector<Case> cases = {
      {"all open", {}, "", -1, false},
      {"a cell without digits", {}, "", cellIndex(3, 3), true},
      {"digit 9 without a place in row 0",
       {},
       "c0r0=12345678 c1r0=12345678 c2r0=12345678 c3r0=12345678 c4r0=12345678 c5r0=12345678 c6r0=12345678 "
       "c7r0=12345678 c8r0=12345678",
       -1,
       true},
      {"a cage that can take no set", {{"c0r0 c1r0", 3}}, "c0r0=3 c1r0=3", -1, true},
  };
  for (const Case& c : cases) {
    SolverState state = test::killerFixture(c.cages, c.candidates);
    if (c.emptyCell >= 0) state.cube.openCells()[c.emptyCell] = 0;
    EXPECT_EQ(isBroken(state), c.broken) << c.name;
  }
}

}  // namespace
}  // namespace ks
