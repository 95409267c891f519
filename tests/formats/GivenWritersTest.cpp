// Givens on the way out: every writer whose format holds givens writes them as givens, and the others refuse
// the puzzle with a message rather than write another puzzle.
#include <gtest/gtest.h>

#include "formats/FormatSamples.h"
#include "formats/FormatTable.h"

namespace ks {
namespace {

constexpr std::string_view kGivenInCage = "10: r1c3 r1c4 r2c4 r2c5\n3: r9c8 r9c9\ngiven r1c3 = 1\ngiven r5c5 = 7\n";

std::string written(FormatId id, const Puzzle& puzzle) {
  const WriteResult result = formatInfo(id).write(puzzle);
  if (!result.ok()) {
    ADD_FAILURE() << formatInfo(id).name << " refused: " << result.error();
    return {};
  }
  return result.value();
}

std::string refusedWrite(FormatId id, const Puzzle& puzzle) {
  const WriteResult result = formatInfo(id).write(puzzle);
  EXPECT_FALSE(result.ok()) << formatInfo(id).name << " wrote a puzzle with givens it cannot hold";
  return result.ok() ? std::string() : result.error();
}

TEST(GivenWriters, PuzzleFileRefusesGivensClearly) {
  const Puzzle puzzle = test::imported(kGivenInCage).puzzle;
  EXPECT_EQ(refusedWrite(FormatId::PuzzleFile, puzzle),
            "a PuzzleFile cannot hold given digits, and this puzzle has 2 (r1c3 = 1, r5c5 = 7); write it as cages, "
            "solo, fpuzzles or iss, which keep them");
}

TEST(GivenWriters, FormatsWithoutGivensRefuse) {
  const Puzzle puzzle = test::imported(kGivenInCage).puzzle;
  for (FormatId id : {FormatId::Arrow, FormatId::Ps, FormatId::SudokuWiki}) {
    SCOPED_TRACE(formatInfo(id).name);
    EXPECT_NE(refusedWrite(id, puzzle).find("cannot hold given digits"), std::string::npos);
  }
}

TEST(GivenWriters, CagesWriterWritesGivenLines) {
  const Puzzle puzzle = test::imported(kGivenInCage).puzzle;
  const std::string text = written(FormatId::Cages, puzzle);
  EXPECT_NE(text.find("10: r1c34 r2c45\n"), std::string::npos) << text;
  EXPECT_NE(text.find("given r1c3 = 1\ngiven r5c5 = 7\n"), std::string::npos) << text;
  EXPECT_EQ(test::imported(text).puzzle, puzzle);
}

// Fault 11: a Solo ID with a given is written back as the same Solo ID.
TEST(GivenWriters, SoloIdWithAGivenIsWrittenBack) {
  const std::string id =
      test::formatSample("Solo 3x3k seed 12345 with a hand-added given (accepted by sgt-solo --print)");
  const Puzzle puzzle = test::imported(id).puzzle;
  EXPECT_EQ(written(FormatId::Solo, puzzle), id);
}

// Every format that holds givens gives back the puzzle it was given, givens and whole cages included.
TEST(GivenWriters, FormatsWithGivensRoundTrip) {
  const std::string id =
      test::formatSample("Solo 3x3k seed 12345 with a hand-added given (accepted by sgt-solo --print)");
  const Puzzle puzzle = test::imported(id).puzzle;
  for (FormatId id2 : {FormatId::Cages, FormatId::Solo, FormatId::FPuzzles, FormatId::Iss}) {
    SCOPED_TRACE(formatInfo(id2).name);
    const std::string text = written(id2, puzzle);
    EXPECT_EQ(detectFormat(text), id2);
    EXPECT_EQ(test::imported(text).puzzle, puzzle);
  }
}

// Rows with the same columns share one word; the cages writer's lists are never longer than one word a row.
TEST(CagesWriter, CompactCellLists) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"15: r1c9 r2c9 r3c9 r4c9\n", "15: r1234c9\n"}, {"17: r4c8 r5c7 r5c8\n", "17: r4c8 r5c78\n"},
      {"25: r2c1 r2c2 r3c1 r3c2\n", "25: r23c12\n"},  {"10: r7c5 r8c4 r8c5 r9c4\n", "10: r7c5 r8c45 r9c4\n"},
      {"20: r1c1 r3c1 r2c2\n", "20: r13c1 r2c2\n"},
  };
  for (const auto& [typed, expected] : cases) {
    SCOPED_TRACE(typed);
    const std::string text = written(FormatId::Cages, test::imported(typed).puzzle);
    EXPECT_NE(text.find("\n" + expected), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace ks
