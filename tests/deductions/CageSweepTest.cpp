#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/DeductionLog.h"
#include "deductions/CageCombinations.h"
#include "deductions/Singles.h"
#include "support/TestSupport.h"

namespace ks {
namespace {

using Cells = std::initializer_list<std::pair<int, int>>;

// A board with no cages but those given (cage 1, 2, ... in order).
SolverState withCages(std::initializer_list<std::pair<Cells, int>> cages) {
  SolverState state;
  int number = 0;
  for (const auto& [cells, sum] : cages) {
    ++number;
    for (auto [x, y] : cells) state.cageMap.set(x, y, number);
    state.cageSums[number] = sum;
  }
  state.cageCount = number;
  setPuzzle(state, puzzleOf(state));
  resetCandidates(state);
  return state;
}

// One explained sweep: the accepted combinations of the first cage that lost a digit to its sum; none when no
// cage did.
std::optional<std::vector<DigitMask>> sweepCombinations(SolverState& state) {
  DeductionLog log(state);
  CageCombinationSweep(state, log);
  for (const DeductionRecord& record : log.records())
    if (record.technique == Technique::Cage) return record.combinations;
  return std::nullopt;
}

TEST(CageSweep, RestrictsToSumCombinationsWithConfinementOff) {
  SolverState state = withCages({{{{0, 0}, {1, 0}}, 3}});
  state.switches.set(Switch::cc, false);
  CageCombinationSweep(state, test::noRecords());
  EXPECT_EQ(test::digitsOf(state, 0, 0), "12");
  EXPECT_EQ(test::digitsOf(state, 1, 0), "12");
  EXPECT_EQ(test::digitsOf(state, 2, 0), "123456789");
}

TEST(CageSweep, DigitConfinedToTheCageInAColumnLeavesTheCageElsewhere) {
  SolverState state = withCages({{{{4, 0}, {4, 1}, {5, 1}}, 20}});
  for (int y = 2; y < 9; ++y) state.cube.remove(4, y, 7);
  // 7 becomes required: every accepted combination holds it, {5, 8} and {4, 9} complete it to 20.
  EXPECT_EQ(sweepCombinations(state), std::optional(std::vector<DigitMask>{test::digits("578"), test::digits("479")}));
  EXPECT_FALSE(state.cube.isOpen(5, 1, 7));
  EXPECT_TRUE(state.cube.isOpen(4, 0, 7));
  EXPECT_EQ(test::digitsOf(state, 4, 1), "45789");
}

TEST(CageSweep, FirstConfiningUnitInScanOrderActsAndNoLaterOne) {
  // 5 is confined to the cage both by box 0 (j = 0) and by column 1 (j = 1); the box comes first.
  SolverState state = withCages({{{{1, 0}, {1, 4}, {2, 1}}, 15}});
  for (int y : {1, 2, 3, 5, 6, 7, 8}) state.cube.remove(1, y, 5);
  for (auto [x, y] : {std::pair{0, 0}, {2, 0}, {0, 1}, {0, 2}, {2, 2}}) state.cube.remove(x, y, 5);
  CageCombinationSweep(state, test::noRecords());
  EXPECT_FALSE(state.cube.isOpen(1, 4, 5));  // outside box 0
  EXPECT_TRUE(state.cube.isOpen(2, 1, 5));   // column 1 would have removed it
}

TEST(CageSweep, PlacedDigitIsRequiredOnlyWithConfinementOff) {
  for (bool confinement : {false, true}) {
    SolverState state = withCages({{{{0, 0}, {0, 1}, {0, 2}}, 12}});
    state.switches.set(Switch::cc, confinement);
    placeDigit(state, 0, 0, 1);
    CageCombinationSweep(state, test::noRecords());
    // 1 + {2, 9} or {3, 8} or {4, 7} or {5, 6}: every digit but 1 stays in the other cells either way,
    // since the placement cleared column 0 and confinement then finds 1 as well. Were 1 required twice, as
    // the placed digit and as the confined one, no combination would be accepted and the cells would empty.
    EXPECT_EQ(test::digitsOf(state, 0, 1), "23456789") << confinement;
  }
}

TEST(CageSweep, DigitOpenNowhereInAUnitIsConfinedToEveryCage) {
  SolverState state = withCages({{{{0, 0}, {1, 0}}, 17}});
  for (int y = 0; y < 9; ++y) state.cube.remove(8, y, 3);  // column 8 has no 3 at all
  // 3 becomes required and leaves both cells (they lie outside column 8); no pair with 3 makes 17, so
  // only the required 3 would be kept, and it is gone: the cage is left empty, a contradiction.
  EXPECT_EQ(sweepCombinations(state), std::optional(std::vector<DigitMask>{}));
  EXPECT_EQ(test::digitsOf(state, 0, 0), "");
  EXPECT_EQ(test::digitsOf(state, 1, 0), "");
}

// A cage whose cells each hold one digit, followed by a one-cell cage (the sweep passes over a cage like the
// first only when its step would remove nothing). Digits are given per cell of row 0.
struct OneDigitCellsCase {
  const char* name;
  std::vector<int> digits;  // the one open digit of cells (0, 0), (1, 0), ...
  int sum;
  bool unitLacksThree;   // column 8 holds no 3 at all
  const char* expected;  // the digits of (0, 0) after the sweep
};

TEST(CageSweep, CageOfOneDigitCellsKeepsThemOnlyWhenTheyAreItsSolution) {
  const OneDigitCellsCase cases[] = {
      {"different digits that make the sum", {1, 2}, 3, false, "1"},
      {"a sum they do not make", {1, 2}, 4, false, ""},
      {"a digit twice", {1, 1}, 2, false, ""},
      {"five cells that make the sum", {1, 2, 4, 5, 6}, 18, false, "1"},
      // 3 is confined to every cage by the column without it, and no five digits within their reach hold it.
      {"five cells and a unit without a digit", {1, 2, 4, 5, 6}, 18, true, ""},
  };
  for (const OneDigitCellsCase& c : cases) {
    SolverState state;
    for (int x = 0; x < static_cast<int>(c.digits.size()); ++x) state.cageMap.set(x, 0, 1);
    state.cageMap.set(5, 5, 2);
    state.cageSums[1] = c.sum;
    state.cageSums[2] = 5;
    state.cageCount = 2;
    setPuzzle(state, puzzleOf(state));
    resetCandidates(state);
    for (int x = 0; x < static_cast<int>(c.digits.size()); ++x) state.cube.setOpenMask(x, 0, digitBit(c.digits[x]));
    if (c.unitLacksThree)
      for (int y = 0; y < kSide; ++y) state.cube.remove(8, y, 3);
    CageCombinationSweep(state, test::noRecords());
    EXPECT_EQ(test::digitsOf(state, 0, 0), c.expected) << c.name;
  }
}

struct LayoutCase {
  const char* name;
  bool everyCellCaged;
  int sumOfLastCage;
  bool expected;
};

TEST(CageSweep, LayoutIsCompleteOnlyWithEveryCellCagedAndEverySumSet) {
  for (const LayoutCase& c : {LayoutCase{"complete", true, 9, true}, LayoutCase{"uncaged cell", false, 9, false},
                              LayoutCase{"sum 0", true, 0, false}}) {
    SolverState state = test::openState();
    for (int cage = 1; cage <= 81; ++cage) state.cageSums[cage] = 5;
    state.cageSums[81] = c.sumOfLastCage;
    if (!c.everyCellCaged) state.cageMap.set(3, 3, 0);
    setPuzzle(state, puzzleOf(state));
    EXPECT_EQ(state.derived.cageLayoutComplete, c.expected) << c.name;
  }
}

}  // namespace
}  // namespace ks
