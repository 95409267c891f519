// The picture of a user's position: the placed digits in the user's ink, and the candidates a hint starts from.

#include <gtest/gtest.h>

#include "support/LoadInto.h"
#include "tools/picture/PositionPicture.h"

namespace ks {
namespace {

// Lays a hand-filled Progress over the sample puzzle and checks single cells of the picture that
// comes out. Each test loads the puzzle afresh through samplePuzzle, whose failed load is reported
// without stopping the test.
Puzzle samplePuzzle() {
  SolverState state;
  EXPECT_FALSE(test::loadInto(std::string(KS_SOURCE_DIR) + "/puzzles/sample.txt", state).has_value());
  return puzzleOf(state);
}

// cellIndex takes the column first and then the row, both from 0, so r1c2 is cellIndex(1, 0) and
// r9c1 is cellIndex(0, 8).
constexpr int r1c1 = cellIndex(0, 0), r1c2 = cellIndex(1, 0), r5c5 = cellIndex(4, 4), r9c1 = cellIndex(0, 8);

TEST(PositionPicture, ShowsThePlacedDigitsAndTheCandidatesTheyLeave) {
  Progress progress;
  progress.placed[r1c1] = 9;
  progress.notes[r5c5] = digitBit(2) | digitBit(9);
  const BoardPicture picture = positionPicture(samplePuzzle(), progress, true);
  EXPECT_EQ(picture.digits[r1c1], 9);
  EXPECT_EQ(picture.givens[r1c1], 0) << "the user's digit is not a given";
  EXPECT_EQ(picture.candidates[r1c1], 0) << "a placed cell shows its digit";
  EXPECT_EQ(picture.candidates[r1c2], kAllDigits & ~digitBit(9)) << "row and cage of r1c1";
  EXPECT_EQ(picture.candidates[r9c1], kAllDigits & ~digitBit(9)) << "column of r1c1";
  EXPECT_EQ(picture.candidates[r5c5], digitBit(2) | digitBit(9)) << "the user's notes, as written";
  // r9c9 shares no row, column or box with r1c1, so the placed 9 must leave its candidates full.
  EXPECT_EQ(picture.candidates[cellIndex(8, 8)], kAllDigits);
  EXPECT_TRUE(picture.highlights.empty());
}

TEST(PositionPicture, DrawsNoCandidatesUnlessAsked) {
  Progress progress;
  progress.placed[r1c1] = 9;
  const BoardPicture picture = positionPicture(samplePuzzle(), progress, false);
  EXPECT_EQ(picture.digits[r1c1], 9);
  for (DigitMask candidates : picture.candidates) EXPECT_EQ(candidates, 0);
}

}  // namespace
}  // namespace ks
