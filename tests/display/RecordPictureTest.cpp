// A deduction's picture: its pattern and cage shaded, what it removed struck, what it placed; and the
// position before a step rebuilt from the records before it.

#include <algorithm>

#include <gtest/gtest.h>

#include "display/RecordPicture.h"

namespace ks {
namespace {

// Hand-built deduction records are turned into highlights by highlightsOf, and the shading, struck
// digits and placement are compared with the record's own fields. The last test instead replays
// two records onto one cube with applyRecord, then checks the board that pictureOfCube makes of
// it.
DeductionRecord nakedPairRecord() {
  DeductionRecord record;
  record.technique = Technique::NakedSubset;
  record.cells = {3, 12};
  record.digits = digitBit(3) | digitBit(7);
  // Combining two masks with | gives an int, which the braces would not narrow to DigitMask
  // without the cast.
  record.removed = {{21, digitBit(3)}, {30, static_cast<DigitMask>(digitBit(3) | digitBit(7))}};
  return record;
}

TEST(RecordPicture, ShadesThePatternAndStrikesTheRemovals) {
  const PictureHighlights highlights = highlightsOf(nakedPairRecord());
  for (int cell = 0; cell < kCells; ++cell) EXPECT_EQ(highlights.cells[cell], cell == 3 || cell == 12) << cell;
  EXPECT_EQ(highlights.struck[21], digitBit(3));
  EXPECT_EQ(highlights.struck[30], digitBit(3) | digitBit(7));
  // Cell 3 belongs to the pattern but loses nothing, so it is shaded and not struck.
  EXPECT_EQ(highlights.struck[3], 0);
  // The record names no cage, so none may be shaded.
  for (bool cage : highlights.cages) EXPECT_FALSE(cage);
  EXPECT_FALSE(highlights.placed);
}

TEST(RecordPicture, ShadesTheCageAndShowsThePlacedDigit) {
  DeductionRecord record;
  record.technique = Technique::Cage;
  record.cage = 7;
  record.cells = {40};
  record.removed = {{40, static_cast<DigitMask>(kAllDigits & ~digitBit(4))}};
  record.placed = Placement{40, 4};
  const PictureHighlights highlights = highlightsOf(record);
  EXPECT_TRUE(highlights.cages[7]);
  // Exactly one flag, so shading a neighbouring cage as well would fail.
  EXPECT_EQ(std::count(highlights.cages.begin(), highlights.cages.end(), true), 1);
  ASSERT_TRUE(highlights.placed);
  EXPECT_EQ(highlights.placed->cell, 40);
  EXPECT_EQ(highlights.placed->digit, 4);
  EXPECT_FALSE(highlights.empty());
  EXPECT_TRUE(PictureHighlights{}.empty());
}

TEST(RecordPicture, ReplayedRecordsGiveThePositionBeforeTheNextStep) {
  CandidateCube cube;
  cube.openCells().fill(kAllDigits);
  DeductionRecord single;
  single.removed = {{40, static_cast<DigitMask>(kAllDigits & ~digitBit(4))}, {41, digitBit(4)}};
  single.placed = Placement{40, 4};
  applyRecord(single, cube);
  applyRecord(nakedPairRecord(), cube);

  Puzzle puzzle;
  puzzle.cageMap.set(4, 4, 1);
  const BoardPicture picture = pictureOfCube(puzzle, cube);
  EXPECT_EQ(picture.puzzle, puzzle);
  EXPECT_EQ(picture.digits[40], 4);
  // The removals alone would leave 4 open in cell 40; the mask must be 0 because the digit is
  // placed.
  EXPECT_EQ(picture.candidates[40], 0) << "a placed cell shows its digit, not candidates";
  EXPECT_EQ(picture.candidates[41], kAllDigits & ~digitBit(4));
  EXPECT_EQ(picture.candidates[30], kAllDigits & ~(digitBit(3) | digitBit(7)));
  EXPECT_EQ(picture.candidates[0], kAllDigits);
  EXPECT_TRUE(picture.highlights.empty());
}

}  // namespace
}  // namespace ks
