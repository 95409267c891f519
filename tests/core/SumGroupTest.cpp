/*
 * Runs single groups of cells through restrictGroup and compares the digits left open in the first
 * two cells with a table. For each row of the table the parameterised test narrows the board,
 * gathers the cells with addGroupCell, adds the sum and the required and kept digits by hand, and
 * only then restricts. The remaining tests look at what addGroupCell itself writes into the
 * GroupSpec, including the digits it picks up from cells already placed.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/SumGroup.h"
#include "support/TestSupport.h"

namespace ks {
namespace {

struct GroupCase {
  const char* name;
  int size;  // cells (c, 0) for c = 0..size-1, then rows below
  int sum;
  std::vector<int> required;
  std::string keptBefore;    // keepDigits set by the caller
  std::string cellsBefore;   // setCells description applied first
  std::string expectFirst;   // open digits of cell (0, 0) afterwards
  std::string expectSecond;  // open digits of cell (1, 0), when the group has it
};

class RestrictGroupCases : public ::testing::TestWithParam<GroupCase> {};

TEST_P(RestrictGroupCases, KeepsTheDigitsOfTheAcceptedCombinations) {
  const GroupCase& c = GetParam();
  SolverState state = test::openState();
  test::setCells(state, c.cellsBefore);
  GroupSpec g;
  for (int i = 0; i < c.size; ++i) addGroupCell(g, state.cube, i % 9, i / 9);
  g.groupSum = c.sum;
  // The list counts from 1: the increment comes first, so slot 0 stays unused.
  for (int d : c.required) g.requiredDigits[++g.requiredCount] = d;
  // Digits flagged here survive whatever the sum says: with 8 flagged, a single cell of sum 5 ends
  // with 5 and 8.
  for (char d : c.keptBefore) g.keepDigits |= digitBit(d - '0');
  restrictGroup(state.cube, g, test::noRecords());
  EXPECT_EQ(test::digitsOf(state, 0, 0), c.expectFirst);
  if (c.size > 1) {
    EXPECT_EQ(test::digitsOf(state, 1, 0), c.expectSecond);
  }
}

// Two cells of sum 10 that need a 9 can only be 9 + 1, so with 1 open in neither cell both end
// empty. A digit required twice empties three cells but does no harm in five. Two cells take just
// the first two required digits: 1, 2, 9 act as 1, 2. Eight cells leave out 45 minus the sum: 5
// for sum 40, and no digit for sum 45.
INSTANTIATE_TEST_SUITE_P(
    Enumerator, RestrictGroupCases,
    ::testing::Values(
        GroupCase{"one_cell_sum_5", 1, 5, {}, "", "", "5", ""},
        GroupCase{"one_cell_keeps_flagged", 1, 5, {}, "8", "", "58", ""},
        GroupCase{"one_cell_removed_5_stays_removed", 1, 5, {}, "", "r1c1=1234", "", ""},
        GroupCase{"one_cell_sum_0", 1, 0, {}, "3", "", "3", ""},
        GroupCase{"one_cell_sum_10", 1, 10, {}, "", "", "", ""},
        GroupCase{"two_cells_sum_3", 2, 3, {}, "", "", "12", "12"},
        GroupCase{"two_cells_sum_3_without_2", 2, 3, {}, "", "r1c1=13456789 r1c2=13456789", "", ""},
        GroupCase{"two_cells_sum_10_required_9", 2, 10, {9}, "", "", "19", "19"},
        GroupCase{"two_cells_sum_10_required_9_no_1", 2, 10, {9}, "", "r1c1=2345678 r1c2=23456789", "", ""},
        GroupCase{"three_cells_sum_6_required_3", 3, 6, {3}, "", "", "123", "123"},
        GroupCase{"three_cells_sum_24_required_987", 3, 24, {9, 8, 7}, "", "", "789", "789"},
        GroupCase{"three_cells_sum_24_no_7_open", 3, 24, {9, 8, 7}, "", "r1c1=89 r1c2=89 r1c3=89", "", ""},
        GroupCase{"repeated_required_leaves_nothing", 3, 15, {5, 5}, "", "", "", ""},
        GroupCase{"more_required_than_cells_2", 2, 3, {1, 2, 9}, "", "", "12", "12"},
        GroupCase{"more_required_than_cells_2_wrong_sum", 2, 4, {1, 2, 9}, "", "", "", ""},
        GroupCase{"five_cells_sum_15", 5, 15, {}, "", "", "12345", "12345"},
        GroupCase{"five_cells_sum_35", 5, 35, {}, "", "", "56789", "56789"},
        GroupCase{"six_required_in_five_cells", 5, 25, {1, 2, 3, 4, 5, 6}, "", "", "", ""},
        GroupCase{"five_cells_repeated_required_harmless", 5, 15, {1, 1}, "", "", "12345", "12345"},
        GroupCase{"eight_cells_sum_40", 8, 40, {}, "", "", "12346789", "12346789"},
        GroupCase{"eight_cells_sum_45", 8, 45, {}, "", "", "123456789", "123456789"},
        GroupCase{"nine_cells_change_nothing", 9, 1, {}, "", "", "123456789", "123456789"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(AddGroupCell, CountsPastTheEighthCellButStoresOnlyEight) {
  SolverState state = test::openState();
  GroupSpec g;
  for (int y = 0; y < 9; ++y) addGroupCell(g, state.cube, y % 2, y);
  // The count must go on to 9, because restrictGroup leaves a group of nine alone; stopping at 8
  // would make this look like an eight-cell group.
  EXPECT_EQ(g.groupSize, 9);
  EXPECT_EQ(g.groupCells[8].row, 7);
  EXPECT_EQ(g.groupCells[9].row, 0);  // the ninth cell is not stored
}

TEST(AddGroupCell, RecordsPlacedDigitsAsRequiredInTheOrderAdded) {
  SolverState state = test::openState();
  state.cube.setPlaced(0, 3, 6);
  state.cube.setOpenMask(0, 3, test::digits("6"));
  state.cube.setPlaced(0, 1, 2);
  state.cube.setOpenMask(0, 1, test::digits("2"));
  GroupSpec g;
  // The cells are added from row 0 down, so the 2 in row 1 is recorded before the 6 in row 3,
  // although the 6 was placed first.
  for (int y = 0; y < 4; ++y) addGroupCell(g, state.cube, 0, y);
  EXPECT_EQ(g.requiredCount, 2);
  EXPECT_EQ(g.requiredDigits[1], 2);
  EXPECT_EQ(g.requiredDigits[2], 6);
  EXPECT_EQ(g.keepDigits, digitBit(2) | digitBit(6));
}

}  // namespace
}  // namespace ks
