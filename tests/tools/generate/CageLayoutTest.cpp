// A cage layout keeps each cage's size, sum and digits beside its cells; the merge order and canMerge read
// only those. After every kind of change, in any order and under every symmetry, they must still be what the
// cells and the grid say, and canMerge must say what a look at the cells would.
#include <algorithm>
#include <array>

#include <gtest/gtest.h>

#include "tools/generate/CageLayout.h"
#include "tools/generate/PuzzleRandom.h"
#include "tools/generate/SolvedGridMaker.h"

namespace ks {
namespace {

struct Recounted {
  int size = 0, sum = 0;
  DigitMask digits = 0;
  bool repeats = false;
};

Recounted recount(const CageLayout& layout, int cage) {
  Recounted cells;
  for (int cell = 0; cell < kCells; ++cell) {
    if (layout.cageOf(cell) != cage) continue;
    const int digit = layout.grid()[static_cast<std::size_t>(cell)];
    ++cells.size, cells.sum += digit;
    cells.repeats = cells.repeats || (cells.digits & digitBit(digit)) != 0;
    cells.digits |= digitBit(digit);
  }
  return cells;
}

void expectKeptFiguresTrue(const CageLayout& layout) {
  int cages = 0, singles = 0, largest = 0;
  for (int cage = 0; cage < kCells; ++cage) {
    const Recounted cells = recount(layout, cage);
    EXPECT_EQ(layout.cellsOf(cage), cells.size) << "cage " << cage;
    EXPECT_EQ(layout.sumOf(cage), cells.sum) << "cage " << cage;
    EXPECT_EQ(layout.digitsOf(cage), cells.digits) << "cage " << cage;
    EXPECT_FALSE(cells.repeats) << "cage " << cage;
    cages += cells.size > 0 ? 1 : 0;
    singles += cells.size == 1 ? 1 : 0;
    largest = std::max(largest, cells.size);
  }
  EXPECT_EQ(layout.cageCount(), cages);
  EXPECT_EQ(layout.singleCellCages(), singles);
  EXPECT_EQ(layout.largestCage(), largest);
}

// Without a symmetry two cages merge when together they fit and repeat no digit.
bool mergeableByCells(const CageLayout& layout, int a, int b, int maxCells) {
  const Recounted first = recount(layout, a), second = recount(layout, b);
  return first.size + second.size <= maxCells && (first.digits & second.digits) == 0;
}

TEST(CageLayout, KeptSizesSumsAndDigitsFollowEveryChange) {
  constexpr int kMaxCells = 5;
  for (const Symmetry symmetry : {Symmetry::None, Symmetry::Rotate, Symmetry::Mirror}) {
    SCOPED_TRACE(static_cast<int>(symmetry));
    PuzzleRandom random(17, static_cast<std::uint64_t>(symmetry));
    CageLayout layout(makeSolvedGrid(random), symmetry);
    expectKeptFiguresTrue(layout);
    int merges = 0, splits = 0, moves = 0;
    for (int step = 0; step < 400; ++step) {
      const int kind = random.below(10);
      if (kind < 6) {
        const auto pairs = layout.touchingPairs();
        if (pairs.empty()) continue;
        const auto [a, b] = pairs[static_cast<std::size_t>(random.below(static_cast<int>(pairs.size())))];
        const bool canMerge = layout.canMerge(a, b, kMaxCells);
        if (symmetry == Symmetry::None) {
          EXPECT_EQ(canMerge, mergeableByCells(layout, a, b, kMaxCells));
        }
        if (!canMerge) continue;
        layout.merge(a, b);
        ++merges;
      } else if (kind < 7) {
        layout.splitOff(random.below(kCells));
        ++splits;
      } else {
        // Into the cage of the cell below (cellIndex is column * 9 + row).
        const int cell = random.below(kCells);
        if (cell % kSide == kSide - 1 || !layout.moveCell(cell, layout.cageOf(cell + 1), kMaxCells)) continue;
        ++moves;
      }
      expectKeptFiguresTrue(layout);
      if (testing::Test::HasFailure()) return;
    }
    // The walk did change the layout in every way, many times.
    EXPECT_GT(merges, 20);
    EXPECT_GT(splits, 10);
    EXPECT_GT(moves, 5);
  }
}

}  // namespace
}  // namespace ks
