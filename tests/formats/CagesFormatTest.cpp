// The typed cage list: what it reads, and every error with its line and column.
#include <gtest/gtest.h>

#include "formats/CagesFormat.h"
#include "formats/FormatSamples.h"
#include "formats/FormatTable.h"

namespace ks {
namespace {

// One text mixes the tolerated spellings: a comment line, an empty line, a trailing comment, upper
// case, commas with or without a space, and a blank before the colon. Cages are numbered in the
// order of their lines, so the one starting with 10 is cage 1.
TEST(CagesFormat, ShorthandCaseCommentsAndSeparators) {
  const Puzzle puzzle = test::imported(
                            "  # a comment line\n"
                            "\n"
                            "10: R1C1, r1c2   # case does not matter\r\n"
                            "17 :r23c1,r2c2\n"
                            "6:r5c5\n")
                            .puzzle;
  EXPECT_EQ(puzzle.cageCount, 3);
  EXPECT_EQ(puzzle.cageMap.at(0, 0), 1);
  EXPECT_EQ(puzzle.cageMap.at(1, 0), 1);
  // cageMap.at takes the column first, then the row, both from 0: r23c1 stands for r2c1 and r3c1,
  // which are at(0, 1) and at(0, 2).
  EXPECT_EQ(puzzle.cageMap.at(0, 1), 2);
  EXPECT_EQ(puzzle.cageMap.at(0, 2), 2);
  EXPECT_EQ(puzzle.cageMap.at(1, 1), 2);
  EXPECT_EQ(puzzle.cageMap.at(4, 4), 3);
  // Sums are indexed by cage number, which starts at 1; 0 in the map means no cage.
  EXPECT_EQ(puzzle.cageSums[2], 17);
  // The three cages cover 2 + 3 + 1 = 6 cells, and 81 - 6 = 75.
  EXPECT_EQ(test::cellsInNoCage(puzzle), 75);
}

// Lines end as in a PuzzleFile: LF, CR LF or a lone CR; the line numbers of errors count them so.
TEST(CagesFormat, LineEnds) {
  const Puzzle lf = test::imported("10: r1c1 r1c2\n5: r2c2\n").puzzle;
  EXPECT_EQ(test::imported("10: r1c1 r1c2\r\n5: r2c2\r\n").puzzle, lf);
  EXPECT_EQ(test::imported("10: r1c1 r1c2\r5: r2c2\r").puzzle, lf);
  const ReadResult read = readCages("10: r1c1\r\n\r5: r1c1");
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(read.error(), "line 3, column 4: r1c1 is already in the cage of line 1");
}

TEST(CagesFormat, RowAndColumnDigitsMakeEveryPair) {
  const Puzzle square = test::imported("20: r12c12\n").puzzle;
  const Puzzle named = test::imported("20: r1c1 r1c2 r2c1 r2c2\n").puzzle;
  EXPECT_EQ(square, named);
}

TEST(CagesFormat, ErrorsNameLineAndColumn) {
  // Columns count from 1 and point at the offending word: in "4: r3c3 r1c2" the second cell starts
  // at column 9. Empty and comment lines count too, and a cage without cells is reported just past
  // its colon.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"10: r1c1 r1c2\n3: r2c1\n\n4: r3c3 r1c2\n", "line 4, column 9: r1c2 is already in the cage of line 1"},
      {"10: r1c1 r1c1\n", "line 1, column 10: r1c1 is named twice in this cage"},
      {"10: r1c1 r0c2\n", "line 1, column 10: 'r0c2' is no cell (cells are r1c1 to r9c9, or r1c123 for several)"},
      {"10: r1c1 x\n", "line 1, column 10: 'x' is no cell (cells are r1c1 to r9c9, or r1c123 for several)"},
      {"10 r1c1 r1c2\n", "line 1, column 1: expected a cage (SUM: CELLS) or a given (given r5c5 = 7)"},
      {"10: r1c1\nfifteen: r2c2\n", "line 2, column 1: expected a cage (SUM: CELLS) or a given (given r5c5 = 7)"},
      {"0: r1c1\n", "line 1, column 1: a cage sum is a whole number from 1 to 32767"},
      {"40000: r1c1\n", "line 1, column 1: a cage sum is a whole number from 1 to 32767"},
      {"10:\n", "line 1, column 4: the cage has no cells"},
      {"10: r1c1\ngiven r5c5 7\n", "line 2, column 12: expected '=' and a digit (given r5c5 = 7)"},
      {"10: r1c1\ngiven r5c5 = 0\n", "line 2, column 14: a given is one digit 1 to 9"},
      {"10: r1c1\ngiven r5c5 = 12\n", "line 2, column 14: a given is one digit 1 to 9"},
      {"10: r1c1\ngiven r56c5 = 1\n", "line 2, column 7: a given line gives the digit of one cell"},
      {"given r5c5 = 1\ngiven r5c5 = 2\n", "line 2, column 7: r5c5 is already given on line 1"},
      {"# nothing but a comment\n10 r1c1\n",
       "line 2, column 1: expected a cage (SUM: CELLS) or a given (given r5c5 = 7)"},
  };
  for (const auto& [text, message] : cases) {
    SCOPED_TRACE(text);
    const ReadResult read = readCages(text);
    // error() is read only after the refusal is certain; an accepted text ends the whole test
    // here, so the cases after it do not run.
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error(), message);
  }
}

TEST(CagesFormat, NoCageAtAllIsAnError) {
  const ReadResult read = readCages("# only comments\n\n");
  ASSERT_FALSE(read.ok());
  EXPECT_NE(read.error().find("no cage"), std::string::npos);
}

// A cage list with a mistake on one line is still recognised as a cage list, so its error is the one shown.
TEST(CagesFormat, DetectedDespiteABadLine) {
  // The second line lacks its colon.
  EXPECT_EQ(detectFormat("10: r1c1 r1c2\n15 r2c2\n"), FormatId::Cages);
  EXPECT_EQ(detectFormat("given r1c1 = 5\n"), FormatId::Cages);
  EXPECT_EQ(detectFormat("010102\n010102\n"), FormatId::PuzzleFile);
}

TEST(CagesFormat, WriterUsesTheShorthandAndReadsBack) {
  const Puzzle puzzle =
      test::imported("9: r1c1 r1c2 r1c3 r2c1\n45: r5c1 r5c2 r5c3 r5c4 r5c5 r5c6 r5c7 r5c8 r5c9\n").puzzle;
  const std::string text = formatInfo(FormatId::Cages).write(puzzle).value();
  // The leading line break ties the match to the start of a line, so some text must come before
  // the first cage. Row 2 has only column 1, so it cannot share the word r1c123.
  EXPECT_NE(text.find("\n9: r1c123 r2c1\n45: r5c123456789\n"), std::string::npos) << text;
  EXPECT_EQ(test::imported(text).puzzle, puzzle);
}

}  // namespace
}  // namespace ks
