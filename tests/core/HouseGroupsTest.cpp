// The cell lists of the groups of the rule of 45, which the sweeps read instead of the cell sets: the same
// cells in the order plus then minus, and the pairs that must differ exactly those sharing a house or a cage.
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "core/HouseGroups.h"
#include "support/RandomPuzzle.h"

namespace ks {
namespace {

bool shareHouse(int a, int b) {
  const int ax = a / kSide, ay = a % kSide, bx = b / kSide, by = b % kSide;
  return ax == bx || ay == by || (ax / 3 == bx / 3 && ay / 3 == by / 3);
}

// The set's cells in ascending order, as a list.
std::vector<int> cellsOf(CellSet set) {
  std::vector<int> cells;
  set.forEach([&](int cell) { cells.push_back(cell); });
  return cells;
}

TEST(HouseGroups, CellListsAndMustDifferPairsMatchTheCellSets) {
  std::mt19937 rng(2027);
  int pairsByCageAlone = 0;
  for (int round = 0; round < 6; ++round) {
    const test::RandomPuzzle made = test::makeRandomPuzzle(rng, 3 + round);
    const Puzzle puzzle = puzzleOf(made.state);
    const std::vector<HouseGroup> groups = deriveHouseGroups(puzzle);
    ASSERT_FALSE(groups.empty()) << "round " << round;
    for (const HouseGroup& group : groups) {
      std::vector<int> expected = cellsOf(group.plus);
      ASSERT_EQ(group.plusCount, expected.size());
      for (int cell : cellsOf(group.minus)) expected.push_back(cell);
      ASSERT_EQ(group.size, expected.size());
      for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(group.cells[i], expected[i]) << "round " << round << " cell " << i;
        for (std::size_t j = 0; j < expected.size(); ++j) {
          const int a = expected[i], b = expected[j];
          const bool sameCage = puzzle.cageMap.cells()[a] == puzzle.cageMap.cells()[b];
          const bool differ = i != j && (shareHouse(a, b) || sameCage);
          EXPECT_EQ(((group.differ[i] >> j) & 1u) != 0, differ) << "round " << round << " cells " << a << ", " << b;
          pairsByCageAlone += differ && !shareHouse(a, b);
        }
      }
      for (std::size_t i = expected.size(); i < group.differ.size(); ++i) EXPECT_EQ(group.differ[i], 0) << i;
    }
  }
  // The cage rule must have been tested where it is the only reason.
  EXPECT_GT(pairsByCageAlone, 0);
}

}  // namespace
}  // namespace ks
