// Forcing on small boards: a branch that breaks leaves the board with what the other branches agree on.
#include <gtest/gtest.h>

#include "core/DeductionLog.h"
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
constexpr std::string_view kBrokenBranch = "r1c1=12 r2c1=13 r1c2=13";

// The first deduction of the sweep is the cell whose branch breaks; the later ones work on the board it left.
TEST(Forcing, ABrokenBranchLeavesWhatTheOtherBranchLeaves) {
  SolverState state = test::killerFixture({}, kBrokenBranch);
  SolverState onlyTwo = state;
  onlyTwo.cube.openCells()[cellIndex(0, 0)] = digitBit(2);
  propagateSingles(nullptr, onlyTwo, nullptr);
  const CandidateCube before = state.cube;
  DeductionLog log(state);
  ASSERT_TRUE(forcing(state, kSingles, log));
  ASSERT_FALSE(log.records().empty());
  const DeductionRecord& first = log.records().front();
  EXPECT_EQ(first.technique, Technique::Forcing);
  EXPECT_EQ(first.cells, std::vector<std::uint8_t>{0});
  CandidateCube afterFirst = before;
  for (const CellDigits& fall : first.removed)
    afterFirst.openCells()[fall.cell] = static_cast<DigitMask>(afterFirst.openCells()[fall.cell] & ~fall.digits);
  EXPECT_EQ(afterFirst.openCells(), onlyTwo.cube.openCells());
  EXPECT_NE(first.detail.find("r1c1=1 gives"), std::string::npos) << first.detail;
}

TEST(Forcing, NearMissWhereEveryBranchStandsRemovesNothing) {
  SolverState state = test::killerFixture({}, "r1c1=12 r2c1=13 r1c2=14");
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
      {"digit 9 without a place in row 1",
       {},
       "r1c1=12345678 r1c2=12345678 r1c3=12345678 r1c4=12345678 r1c5=12345678 r1c6=12345678 r1c7=12345678 "
       "r1c8=12345678 r1c9=12345678",
       -1,
       true},
      {"a cage that can take no set", {{"r1c1 r1c2", 3}}, "r1c1=3 r1c2=3", -1, true},
  };
  for (const Case& c : cases) {
    SolverState state = test::killerFixture(c.cages, c.candidates);
    if (c.emptyCell >= 0) state.cube.openCells()[c.emptyCell] = 0;
    EXPECT_EQ(isBroken(state), c.broken) << c.name;
  }
}

}  // namespace
}  // namespace ks
