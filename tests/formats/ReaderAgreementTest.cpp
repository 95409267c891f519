// One puzzle written by hand in several formats: every reader must give the same puzzle. The Wikipedia
// killer of the ISS sample, typed here as a cage list with the shorthand, as arrows, and as f-puzzles JSON.
#include <gtest/gtest.h>

#include "formats/FormatSamples.h"
#include "formats/FormatTable.h"

namespace ks {
namespace {

constexpr std::string_view kWikipediaCages = R"(# the Wikipedia killer, typed from its picture
3: r1c12
15: r1c345
25: r23c12
17: r2c34
9: r3c34, r4c4
22: r1c6 r2c56 r3c5
4: r12c7
16: r12c8
15: r1234c9
20: r3c78 r4c7
8: r345c6
17: r456c5
20: r567c4
14: r4c23
6: r45c1
13: r5c23 r6c2
6: r6c3 r7c23
17: r4c8 r5c78
27: r6789c1
8: r89c2
16: r89c3
10: r7c5 r8c45 r9c4
12: r56c9
6: r6c78
20: r6c6 r7c67
15: r8c67
14: r78c89
13: r9c567
17: r9c89
)";

// Roots at the first cell of each cage in reading order; every other cell points towards it, four of them
// along a diagonal.
constexpr std::string_view kWikipediaArrows =
    "3<F<<M4GF\n"
    "P<H<>^^^^\n"
    "^^9<^8K<^\n"
    "6E<^H^^H^\n"
    "^D<K^^>^C\n"
    "R^6^^K6<^\n"
    "^>^^A^<E,\n"
    "^8G'^F<^`\n"
    "^^^^D<<H<\n";

TEST(ReaderAgreement, OnePuzzleInThreeFormats) {
  const Puzzle iss =
      test::imported(test::formatSample("example_puzzles 'Cages & sums': Killer (Wikipedia image)")).puzzle;
  EXPECT_EQ(iss.cageCount, 29);
  EXPECT_EQ(detectFormat(kWikipediaCages), FormatId::Cages);
  EXPECT_EQ(test::imported(kWikipediaCages).puzzle, iss);
  EXPECT_EQ(detectFormat(kWikipediaArrows), FormatId::Arrow);
  EXPECT_EQ(test::imported(kWikipediaArrows).puzzle, iss);
}

// The README shows the same puzzle as a whole cage list; it must stay that puzzle.
TEST(ReaderAgreement, TheReadmeCageListIsTheWikipediaKiller) {
  const std::string readme = test::fileText(std::filesystem::path(KS_SOURCE_DIR) / "README.md");
  const std::size_t intro = readme.find("The Wikipedia killer, whole:");
  ASSERT_NE(intro, std::string::npos);
  const std::size_t open = readme.find("```\n", intro) + 4;
  const std::string block = readme.substr(open, readme.find("```", open) - open);
  const Puzzle iss =
      test::imported(test::formatSample("example_puzzles 'Cages & sums': Killer (Wikipedia image)")).puzzle;
  EXPECT_EQ(detectFormat(block), FormatId::Cages);
  EXPECT_EQ(test::imported(block).puzzle, iss);
}

// The f-puzzles payload as people pass it on: bare, in either site's link, percent-encoded, with '+' turned
// into blanks by a form, with more parameters behind it; all the same puzzle.
TEST(ReaderAgreement, FPuzzlesPayloadInEveryWrapping) {
  const std::string payload = test::formatSample("'Arkham Basement' by BremSter");
  const Puzzle bare = test::imported(payload).puzzle;
  ASSERT_EQ(bare.cageCount, 20);
  std::string encoded;
  std::string blanks;
  for (char ch : payload) {
    encoded += ch == '+' ? "%2B" : ch == '/' ? "%2F" : ch == '=' ? "%3D" : std::string(1, ch);
    blanks += ch == '+' ? ' ' : ch;
  }
  for (const std::string& text :
       {"https://f-puzzles.com/?load=" + payload, "https://www.f-puzzles.com/?load=" + encoded,
        "https://sudokupad.app/fpuzzles" + payload + "?setting=dark",
        "https://sudokupad.app/?puzzle=fpuzzles" + encoded,
        "https://app.crackingthecryptic.com/sudoku/fpuzzles" + payload,
        "  https://f-puzzles.com/?load=" + blanks + "&embed=1  \n"}) {
    SCOPED_TRACE(text.substr(0, 60));
    EXPECT_EQ(detectFormat(text), FormatId::FPuzzles);
    EXPECT_EQ(test::imported(text).puzzle, bare);
  }
}

// The JSON itself, typed, with a given: the given stays a given, its cage keeps all its cells and its sum.
TEST(ReaderAgreement, FPuzzlesJsonAgreesWithCages) {
  std::string grid = "[";
  for (int row = 1; row <= 9; ++row) {
    grid += row > 1 ? ",[" : "[";
    for (int column = 1; column <= 9; ++column) {
      grid += column > 1 ? "," : "";
      grid += row == 1 && column == 3 ? R"({"value":4,"given":true})" : row == 2 ? R"({"value":7})" : "{}";
    }
    grid += "]";
  }
  grid += "]";
  const std::string json = R"({"size":9,"title":"Tiny","grid":)" + grid +
                           R"(,"killercage":[{"cells":["R1C1","R1C2","R1C3"],"value":"12"},)"
                           R"({"cells":["R9C9","R8C9"],"value":"3"},{"cells":["R5C5"]}]})";
  const std::string cages = "12: r1c123\n3: r89c9\ngiven r1c3 = 4\n";
  EXPECT_EQ(detectFormat(json), FormatId::FPuzzles);
  EXPECT_EQ(test::imported(json).puzzle, test::imported(cages).puzzle);
  EXPECT_EQ(test::imported("12: r1c123\n3: r8c9 r9c9\ngiven r1c3 = 4\n").puzzle, test::imported(cages).puzzle);
  EXPECT_EQ(test::imported(cages).puzzle.givens[cellIndex(2, 0)], 4);
}

}  // namespace
}  // namespace ks
