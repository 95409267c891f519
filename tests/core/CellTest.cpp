// The one cell type: its two numberings agree, names are r1c1..r9c9, and parse reads exactly what users write.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/Cell.h"

namespace ks {
namespace {

// All 81 cells go out and back through both numberings and the name, so a swap of column and row
// in one direction only would show for every cell off the diagonal.
TEST(Cell, BothNumberingsNameTheSameCell) {
  for (int column = 0; column < kSide; ++column)
    for (int row = 0; row < kSide; ++row) {
      const Cell cell{column, row};
      EXPECT_EQ(cell.index(), cellIndex(column, row));
      EXPECT_EQ(Cell::fromIndex(cell.index()), cell);
      EXPECT_EQ(Cell::fromReadingIndex(cell.readingIndex()), cell);
      EXPECT_EQ(Cell::parse(cell.name()), cell);
    }
  EXPECT_EQ(Cell::fromIndex(1).name(), "r2c1");  // cellIndex runs down a column first
  EXPECT_EQ(Cell::fromReadingIndex(1).name(), "r1c2");
  EXPECT_EQ((Cell{8, 0}).name(), "r1c9");
}

TEST(Cell, ReadingOrderIsRowFirst) {
  // The reading positions are 8 and 9 but the column-first indices are 72 and 1, so comparing by
  // index() would fail here.
  EXPECT_LT((Cell{8, 0}), (Cell{0, 1}));
  EXPECT_LT((Cell{2, 4}), (Cell{3, 4}));
}

TEST(Cell, ParseReadsRowFirstInEitherCaseAndNothingElse) {
  // Cell takes the column first but the text gives the row first: r3C4 must become Cell{3, 2},
  // which r1c1 and R9C9 alone could not show.
  const struct {
    const char* text;
    std::optional<Cell> cell;
  } cases[] = {
      {"r1c1", Cell{0, 0}},   {"R9C9", Cell{8, 8}},     {"r3C4", Cell{3, 2}},    {"r03c04", std::nullopt},
      {"r0c1", std::nullopt}, {"r1c10", std::nullopt},  {"r10c1", std::nullopt}, {"c1r1", std::nullopt},
      {"r1c", std::nullopt},  {"r1c1 ", std::nullopt},  {"r+1c1", std::nullopt}, {"", std::nullopt},
      {"rc11", std::nullopt}, {"r123c1", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(Cell::parse(c.text), c.cell) << c.text;
}

}  // namespace
}  // namespace ks
