// The print sub-command: A4 pages, as many puzzles to a page as asked, titles, the solution pages, black and
// white throughout, and a batch that is printed whole or not at all.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "display/PngReadBack.h"
#include "support/PdfPages.h"
#include "support/ProgramRun.h"
#include "tools/print/PrintLayout.h"

namespace ks {
namespace {

// Checks printing at two levels. The layout test asks pageSlots for its rectangles and does plain
// geometry on them. The other tests run the program itself, each with a fresh folder of its own,
// and read the PDF back as page facts, as text or as pixels. Paths go into the command line in
// single quotes, so that one with a blank in it stays a single argument.
std::string quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// The five sample puzzles, in a fixed order.
std::string samples() {
  // Each entry brings its own leading blank, so callers join the list straight onto "print" and
  // onto the options that follow.
  std::string list;
  for (const char* name : {"sample", "mixed", "small-cages", "large-cages", "huge-cage"})
    list.append(" '").append(KS_SOURCE_DIR).append("/puzzles/").append(name).append(".txt'");
  return list;
}

TEST(PrintLayout, SlotsFitThePageWithoutOverlapping) {
  for (int perPage : kPerPageChoices) {
    const std::vector<BoardSlot> slots = pageSlots(perPage);
    ASSERT_EQ(static_cast<int>(slots.size()), perPage);
    for (std::size_t i = 0; i < slots.size(); ++i) {
      const BoardFrame& a = slots[i].frame;
      EXPECT_GE(a.left, 20);
      EXPECT_LE(a.left + a.side, kPaperWidth - 20);
      EXPECT_GE(slots[i].titleBaseline, 20) << "title of slot " << i << " of " << perPage;
      // Heights grow down the page: the title stands above its board, and the board's lower edge
      // stays above the footer.
      EXPECT_LT(slots[i].titleBaseline, a.top);
      EXPECT_LE(a.top + a.side, kFooterBaseline - 10);
      EXPECT_GT(a.side, 200) << "a board too small to solve on paper";
      // Looking only at earlier slots compares each pair once and never a slot with itself.
      for (std::size_t j = 0; j < i; ++j) {
        const BoardFrame& b = slots[j].frame;
        // Two slots are apart when one lies wholly beside, below or above the other; edges that
        // just touch pass. A slot's height starts 12 units above its title baseline, not at the
        // board's top, so a title running into the board above it counts as an overlap too.
        const bool apart = a.left >= b.left + b.side || b.left >= a.left + a.side ||
                           slots[i].titleBaseline - 12 >= b.top + b.side ||
                           a.top + a.side <= slots[j].titleBaseline - 12;
        EXPECT_TRUE(apart) << "slots " << j << " and " << i << " of " << perPage;
      }
    }
  }
}

TEST(PrintCommand, PutsAsManyPuzzlesOnAPageAsAsked) {
  const auto folder = test::freshFolder("print-pages");
  struct Case {
    int perPage;
    bool solutions;
    int pages;
  };
  // The page count is the five samples divided by perPage, rounded up: 5, 3, 2 and 1. In the last
  // case four to a page takes two pages and the solutions add only one more, so all five solution
  // grids must share a page.
  for (const Case& c : std::vector<Case>{{1, false, 5}, {2, false, 3}, {4, false, 2}, {6, false, 1}, {4, true, 3}}) {
    // The name carries the count and an "s" for solutions, so p4.pdf and p4s.pdf don't overwrite
    // each other.
    const auto pdf = folder / ("p" + std::to_string(c.perPage) + (c.solutions ? "s" : "") + ".pdf");
    const test::ProgramRun run = test::runProgram("print" + samples() + " --per-page " + std::to_string(c.perPage) +
                                                  (c.solutions ? " --solutions" : "") + " -o " + quoted(pdf));
    ASSERT_EQ(run.status, 0) << run.err;
    const test::PdfFacts facts = test::pdfFacts(pdf.string());
    ASSERT_TRUE(facts.ok);
    EXPECT_EQ(facts.pages, c.pages) << c.perPage << " a page";
    // PDF sizes are in points, 72 to the inch: 210 mm / 25.4 * 72 = 595.28, and 297 mm gives
    // 841.89 the same way.
    EXPECT_NEAR(facts.width, 595.28, 0.1) << "A4";
    EXPECT_NEAR(facts.height, 841.89, 0.1) << "A4";
  }
}

TEST(PrintCommand, TitlesEachPuzzleAndItsSolution) {
  const auto folder = test::freshFolder("print-titles");
  const auto pdf = folder / "book.pdf";
  ASSERT_EQ(test::runProgram("print" + samples() + " --solutions -o " + quoted(pdf)).status, 0);
  const std::string text = test::pdfText(pdf.string());
  for (const char* name : {"sample.txt", "mixed.txt", "small-cages.txt", "large-cages.txt", "huge-cage.txt"}) {
    EXPECT_NE(text.find(name), std::string::npos) << name;
    EXPECT_NE(text.find(std::string("Solution: ") + name), std::string::npos) << name;
  }
  // Each row of sample.txt's solution grid reads as the row of its solution file.
  std::ifstream solutionFile(std::string(KS_SOURCE_DIR) + "/puzzles/sample.sol");
  std::string solution;
  solutionFile >> solution;
  // The loop below indexes up to 80, so a short or unread solution has to stop the test here.
  ASSERT_EQ(solution.size(), 81u);
  for (int row = 0; row < 9; ++row) {
    std::string spaced;
    // Puts one blank between digits and none before the first, so 968143752 is looked for as "9 6
    // 8 1 4 3 7 5 2".
    for (int column = 0; column < 9; ++column) spaced.append(column ? " " : "").push_back(solution[row * 9 + column]);
    EXPECT_NE(text.find(spaced), std::string::npos) << "row " << row + 1 << ": " << spaced;
  }
  EXPECT_EQ(text.find("no single solution"), std::string::npos) << "every sample has one solution";
}

TEST(PrintCommand, PrintsInBlackAndWhite) {
  const auto folder = test::freshFolder("print-mono");
  const auto pdf = folder / "book.pdf";
  // At six to a page the five puzzles fit on page 1, so page 2 holds solutions and the loop sees
  // both kinds of page.
  ASSERT_EQ(test::runProgram("print" + samples() + " --solutions --per-page 6 -o " + quoted(pdf)).status, 0);
  for (int page : {1, 2}) {
    const std::string png = test::pdfPagePng(pdf.string(), page, 50);
    ASSERT_FALSE(png.empty());
    const test::PngReadBack image = test::readPng(png);
    ASSERT_TRUE(image.ok);
    int coloured = 0, ink = 0;
    for (std::size_t i = 0; i + 2 < image.rgb.size(); i += 3) {
      const int r = image.rgb[i], g = image.rgb[i + 1], b = image.rgb[i + 2];
      // A pixel counts as coloured once two of its channels differ by more than 12: (200, 200,
      // 190) still passes as grey, (200, 200, 180) does not.
      coloured += std::abs(r - g) > 12 || std::abs(g - b) > 12 || std::abs(r - b) > 12;
      // Dark means an average channel below 100. Without this count a blank page would pass as
      // black and white.
      ink += r + g + b < 300;
    }
    EXPECT_EQ(coloured, 0) << "page " << page;
    EXPECT_GT(ink, 2000) << "page " << page << " holds the boards";
  }
}

TEST(PrintCommand, PrintsTheWholeBatchOrNothing) {
  const auto folder = test::freshFolder("print-refused");
  const auto pdf = folder / "book.pdf";
  // The missing file comes after five good ones, so a program that wrote pages as it read would
  // have left something in the folder.
  const test::ProgramRun missing =
      test::runProgram("print" + samples() + " " + quoted(folder / "nope.txt") + " -o " + quoted(pdf));
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("nope.txt"), std::string::npos) << missing.err;
  EXPECT_EQ(test::entriesIn(folder), 0u);
  // A puzzle that can't be read ends with status 1, while a call that is itself wrong, such as a
  // name not ending in .pdf or three to a page, ends with 2.
  const test::ProgramRun png = test::runProgram("print" + samples() + " -o " + quoted(folder / "book.png"));
  EXPECT_EQ(png.status, 2);
  EXPECT_NE(png.err.find(".pdf"), std::string::npos) << png.err;
  EXPECT_EQ(test::runProgram("print" + samples() + " --per-page 3 -o " + quoted(pdf)).status, 2);
  EXPECT_EQ(test::entriesIn(folder), 0u);
}

}  // namespace
}  // namespace ks
