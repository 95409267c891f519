// What each writer cannot express, refused with the reason; and the writers' own shapes.
#include <gtest/gtest.h>

#include "formats/ArrowFormat.h"
#include "formats/FormatSamples.h"
#include "formats/FormatTable.h"
#include "formats/SoloFormat.h"

namespace ks {
namespace {

// Everything in 2-cell horizontal dominoes except the ninth column, which holds vertical ones and one cell.
constexpr std::string_view kDominoes =
    "3: r1c12\n3: r1c34\n3: r1c56\n3: r1c78\n3: r2c12\n3: r2c34\n3: r2c56\n3: r2c78\n3: r3c12\n3: r3c34\n3: r3c56\n"
    "3: r3c78\n3: r4c12\n3: r4c34\n3: r4c56\n3: r4c78\n3: r5c12\n3: r5c34\n3: r5c56\n3: r5c78\n3: r6c12\n3: r6c34\n"
    "3: r6c56\n3: r6c78\n3: r7c12\n3: r7c34\n3: r7c56\n3: r7c78\n3: r8c12\n3: r8c34\n3: r8c56\n3: r8c78\n3: r9c12\n"
    "3: r9c34\n3: r9c56\n3: r9c78\n3: r12c9\n3: r34c9\n3: r56c9\n3: r78c9\n";

std::string writerRefusal(FormatId format, std::string_view cages) {
  const WriteResult written = formatInfo(format).write(test::imported(cages).puzzle);
  EXPECT_FALSE(written.ok()) << written.value();
  return written.ok() ? std::string() : written.error();
}

TEST(WriterLimits, EachWriterRefusesWhatItCannotHold) {
  // The dominoes cover 36 * 2 + 4 * 2 = 80 cells and leave r9c9 over. Adding it as its own cage
  // gives a full grid whose only flaw is one lone cell; leaving it out gives exactly one uncaged
  // cell.
  const std::string full = std::string(kDominoes) + "3: r9c9\n";
  const std::string uncaged(kDominoes);
  struct Case {
    FormatId format;
    std::string cages;
    std::string message;
  };
  // The short cases leave 79 cells uncaged, yet expect the shape or the sum as the reason, so they
  // also fix which refusal is reported first. A diagonal pair is enough for Solo and SudokuWiki;
  // arrows need a gap, r1c1 with r1c3.
  const std::vector<Case> cases = {
      {FormatId::Solo, full, "a Solo ID cannot hold a one-cell cage (the cage of r9c9)"},
      {FormatId::Solo, uncaged, "a Solo ID cannot hold an uncaged cell (r9c9)"},
      {FormatId::Solo, "10: r1c1 r2c2\n", "a Solo ID cannot hold a cage whose cells are not joined side by side"},
      {FormatId::Solo, "300: r1c1 r1c2\n", "a Solo ID cannot hold a sum over 255"},
      {FormatId::Arrow, "46: r1c1 r1c2\n", "an arrow string cannot hold a sum over 45 (the cage of r1c1 has 46)"},
      {FormatId::Arrow, "10: r1c1 r1c3\n", "an arrow string cannot hold a cage whose cells do not touch"},
      {FormatId::SudokuWiki, "10: r1c1 r2c2\n",
       "a SudokuWiki link cannot hold a cage whose cells are not joined side by side"},
      {FormatId::SudokuWiki, uncaged, "a SudokuWiki link cannot hold an uncaged cell (r9c9)"},
      {FormatId::SudokuWiki, "100: r1c1 r1c2\n", "a SudokuWiki link cannot hold a sum over 99"},
  };
  for (const Case& c : cases) {
    // Cut to 30 characters because the domino texts are long; both Solo domino cases therefore
    // show the same trace.
    SCOPED_TRACE(std::string(formatInfo(c.format).name) + ": " + c.cages.substr(0, 30));
    EXPECT_NE(writerRefusal(c.format, c.cages).find(c.message), std::string::npos) << writerRefusal(c.format, c.cages);
  }
}

// Corner to corner is touching for arrows: a diagonal chain is one cage, uncaged cells are lone zeros.
TEST(WriterLimits, ArrowsHoldDiagonalCagesAndUncagedCells) {
  const Puzzle diagonal = test::imported("15: r1c1 r2c2 r3c3 r4c4 r5c5\n").puzzle;
  const std::string text = formatInfo(FormatId::Arrow).write(diagonal).value();
  EXPECT_EQ(text.substr(0, 11), "F000000000`");  // r2c2 points up-left at the root
  EXPECT_EQ(test::imported(text).puzzle, diagonal);
}

// A Puzzle from a PuzzleFile can have what only a PuzzleFile holds: a cage number no cell carries, sum 0.
constexpr std::string_view kEmptyCage =
    "000000000000000000\n000000000000000000\n000000000000000000\n000000000000000000\n000000000000000000\n"
    "000000000000000000\n000000000000000000\n000000000000000000\n020000000000000000\n0\n3\n";

TEST(WriterLimits, OnlyThePuzzleFileHoldsEmptyCagesAndZeroSums) {
  const Puzzle empty = parsePuzzle(kEmptyCage).value();
  for (const FormatInfo& format : formatTable()) {
    SCOPED_TRACE(std::string(format.name));
    const WriteResult written = format.write(empty);
    if (format.id == FormatId::PuzzleFile) {
      EXPECT_EQ(parsePuzzle(written.value()).value(), empty);
    } else {
      ASSERT_FALSE(written.ok());
      EXPECT_NE(written.error().find("only a PuzzleFile can hold"), std::string::npos);
    }
  }
}

TEST(WriterLimits, SoloWritesTheSeedIdBackByteForByte) {
  const std::string seed = test::formatSample("Solo 3x3k seed 12345");
  EXPECT_EQ(formatInfo(FormatId::Solo).write(test::imported(seed).puzzle).value(), seed);
}

}  // namespace
}  // namespace ks
