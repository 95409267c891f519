// The rules from a reader's model to the Puzzle the program plays.
#include <gtest/gtest.h>

#include "formats/FormatSamples.h"
#include "formats/ImportRules.h"

namespace ks {
namespace {

// Cells are indices counted row by row from 0, row * 9 + column, so 10 is r2c2 and 80 is r9c9; an
// empty `sum` stands for a cage printed without a total.
ModelCage cage(std::vector<int> cells, std::optional<int> sum) { return ModelCage{std::move(cells), sum}; }

std::string refused(const PuzzleModel& model) {
  const ImportResult result = importModel(model);
  EXPECT_FALSE(result.ok());
  return !result.ok() ? result.error() : std::string();
}

// Cages come out numbered by the reading order of their first cell, whatever order the text had.
TEST(ImportRules, CagesNumberedInReadingOrderOfTheirFirstCell) {
  PuzzleModel model;
  model.cages = {cage({80, 79}, 17), cage({10, 1}, 5), cage({9}, 3)};
  const Puzzle puzzle = importModel(model).value().puzzle;
  EXPECT_EQ(puzzle.cageCount, 3);
  EXPECT_EQ(puzzle.cageMap.at(1, 0), 1);  // r1c2, first cell of the 5-cage
  EXPECT_EQ(puzzle.cageMap.at(1, 1), 1);
  EXPECT_EQ(puzzle.cageMap.at(0, 1), 2);  // r2c1
  EXPECT_EQ(puzzle.cageMap.at(7, 8), 3);
  EXPECT_EQ(puzzle.cageSums[1], 5);
  EXPECT_EQ(puzzle.cageSums[2], 3);
  EXPECT_EQ(puzzle.cageSums[3], 17);
}

// A given stays a given: its cage keeps every cell and its sum, so the cage's no-repeat rule still covers
// the given digit and an impossible sum stays visible to the checks.
TEST(ImportRules, GivensStayGivensAndTheirCageStaysWhole) {
  PuzzleModel model;
  model.cages = {cage({2, 3, 12}, 4)};  // 4: r1c3 r1c4 r2c4, a sum three distinct digits cannot make
  model.givens[2] = 1;                  // given r1c3 = 1
  model.givens[40] = 7;                 // in no cage
  const Puzzle puzzle = importModel(model).value().puzzle;
  EXPECT_EQ(puzzle.cageCount, 1);
  EXPECT_EQ(puzzle.cageSums[1], 4);
  EXPECT_EQ(puzzle.cageMap.at(2, 0), 1);
  EXPECT_EQ(puzzle.cageMap.at(3, 0), 1);
  EXPECT_EQ(puzzle.cageMap.at(3, 1), 1);
  EXPECT_EQ(puzzle.givens[cellIndex(2, 0)], 1);
  EXPECT_EQ(puzzle.givens[cellIndex(4, 4)], 7);
  EXPECT_EQ(puzzle.cageMap.at(4, 4), 0);
}

TEST(ImportRules, GivenThatIsNoDigitIsRefused) {
  PuzzleModel model;
  model.cages = {cage({0, 1}, 9)};
  model.givens[1] = 12;
  EXPECT_EQ(refused(model), "the given of r1c2 is no digit 1..9");
}

TEST(ImportRules, CagesWithoutSums) {
  PuzzleModel model;
  model.cages = {cage({0}, std::nullopt), cage({10, 11, 12}, std::nullopt), cage({20, 21}, 3)};
  const ImportedPuzzle result = importModel(model).value();
  EXPECT_EQ(result.puzzle.cageCount, 1);
  EXPECT_EQ(test::cellsInNoCage(result.puzzle), 79);
  ASSERT_EQ(result.warnings.size(), 1u);  // the one-cell cage is just an uncaged cell
  EXPECT_EQ(result.warnings[0],
            "the cage of r2c2 has no sum: its 3 cells are imported as uncaged cells, and the rule that their digits "
            "differ is lost");
}

TEST(ImportRules, RefusalsNameWhatThePuzzleHas) {
  PuzzleModel small;
  small.size = 6;
  EXPECT_EQ(refused(small), "the puzzle is 6 x 6; this program plays only 9 x 9 grids");

  PuzzleModel variants;
  // The repeated rule must appear once in the message.
  variants.variantRules = {"diagonals", "the anti-knight rule", "diagonals"};
  EXPECT_EQ(refused(variants),
            "the puzzle has diagonals and the anti-knight rule, which this program cannot play (it plays plain killers "
            "only)");

  PuzzleModel overlap;
  overlap.cages = {cage({0, 1}, 3), cage({1, 2}, 4)};
  EXPECT_EQ(refused(overlap),
            "the puzzle has overlapping cages (r1c2 is in two cages), which this program cannot play");

  PuzzleModel twice;
  // A repeat inside one cage has its own message, apart from the overlap of two cages.
  twice.cages = {cage({0, 0}, 3)};
  EXPECT_EQ(refused(twice), "r1c1 is named twice in one cage");

  PuzzleModel large;
  // The sum 45 is within the allowed range, so only the cell count can cause the refusal.
  large.cages = {cage({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 45)};
  EXPECT_EQ(refused(large), "the cage of r1c1 has 11 cells; a cage has at most 10");

  PuzzleModel sum;
  sum.cages = {cage({0}, 40000)};
  EXPECT_EQ(refused(sum), "the cage of r1c1 has the sum 40000; a sum is a whole number from 1 to 32767");
}

}  // namespace
}  // namespace ks
