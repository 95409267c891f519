/*
 * Renders a small hand-made puzzle through a scripted console and compares pixels with expected
 * pictures: cage sums, cage outlines, candidate marks, placed digits and the switch panel. The
 * fixture draws the empty grids first and renderBoard then adds the contents on top, so a test
 * that restarts the screen has to repeat both steps. Several tests change the state and render
 * again without clearing, because a later render must paint over what an earlier one left.
 */
#include <vector>

#include <gtest/gtest.h>

#include "display/BoardContents.h"
#include "display/BoardGrid.h"
#include "display/PixelPictures.h"
#include "support/ScriptedHost.h"
#include "support/TestSupport.h"

namespace ks::test {
namespace {

// Cages of the top two rows, each for one labelling case; the rest of the board is cage 8.
//   1 sum 7       one digit        2 sum 10     two digits        3 sum 15  (3,0) (3,1) (2,1)
//   4 sum 0       no label         5 sum 32767  too big           6 sum -4  below zero
//   7 sum 99      largest shown    8 sum 100    first too big
const std::array<std::string_view, 9> kCages{
    "010102030405050606", "070703030405080606", "080808080808080808", "080808080808080808", "080808080808080808",
    "080808080808080808", "080808080808080808", "080808080808080808", "080808080808080808",
};
// Entry i is the sum of cage i + 1, so the list must stay in step with the cage numbers used in
// kCages.
const std::vector<int> kSums{7, 10, 15, 0, 32767, -4, 99, 100};

// Expected contents of the two halves of a cage label. A one-digit sum has a blank on the left,
// and a sum that cannot be shown in two digits has a dash in both halves.
struct Label {
  int column, row;
  const Picture* tens;
  const Picture* units;
};

const Picture& small(int d) { return kSmallDigitPictures[static_cast<std::size_t>(d)]; }
const Picture& large(int d) { return kLargeDigitPictures[static_cast<std::size_t>(d)]; }
// Index 0 is the picture expected where a digit is no longer a candidate; 1 to 9 are the marks
// themselves.
const Picture& mark(int d) { return kMarkPictures[static_cast<std::size_t>(d)]; }

// The label cell is the first one met reading row by row from the top. Cage 3 therefore has its
// label at (3, 0) and not at (2, 1), which a column-by-column search would meet first. Cage 4 is
// absent because its sum is 0, which leaves seven labels for eight cages.
const Label kLabels[] = {
    {0, 0, &kSmallBlank, &small(7)},  {2, 0, &small(1), &small(0)},     {3, 0, &small(1), &small(5)},
    {5, 0, &kSmallDash, &kSmallDash}, {7, 0, &kSmallDash, &kSmallDash}, {0, 1, &small(9), &small(9)},
    {6, 1, &kSmallDash, &kSmallDash},
};

bool isLabelCell(int c, int r) {
  for (const Label& l : kLabels)
    if (l.column == c && l.row == r) return true;
  return false;
}

// Top-left pixels of the two 3 x 5 label boxes of a CageGrid cell, and of the mark and placed-digit boxes.
int tensLeft(int c) { return 165 + 11 * c; }
// A label box is 3 pixels wide, so in column 0 the tens cover x 165 to 167, the units 169 to 171,
// and x = 168 separates them. The cage outlines at 164 and 173 stay outside both boxes.
int unitsLeft(int c) { return 169 + 11 * c; }
int labelTop(int r) { return 3 + 11 * r; }
// Cells are 18 pixels apart and marks 6 apart, three to a row. For d = 5 in cell (0, 0), (5 - 1) %
// 3 and (5 - 1) / 3 are both 1, giving the corner (7, 32).
int markLeft(int c, int d) { return 18 * c + 6 * ((d - 1) % 3) + 1; }
int markTop(int r, int d) { return 26 + 18 * r + 6 * ((d - 1) / 3); }
int placedLeft(int c) { return 167 + 11 * c; }
int placedTop(int r) { return 103 + 11 * r; }

class BoardContents : public ::testing::Test {
 protected:
  void SetUp() override {
    console.setGraphicsMode();
    drawBoardGrid(console);
  }
  int at(int x, int y) const { return console.canvas().at(x, y); }
  void render() { renderBoard(console, state); }

  // Members are built in the order of declaration, so the host must stand before the console that
  // is constructed from it.
  ScriptedHost host;
  Console console{host};
  SolverState state = makeState(kCages, kSums);
};

TEST_F(BoardContents, CageSumsStandInTheFirstCellOfEachCage) {
  render();
  for (const Label& l : kLabels) {
    SCOPED_TRACE(::testing::Message() << "label cell (" << l.column << ", " << l.row << ")");
    EXPECT_TRUE(showsPicture(console.canvas(), tensLeft(l.column), labelTop(l.row), *l.tens, colour::kLightGrey,
                             colour::kBlack));
    EXPECT_TRUE(showsPicture(console.canvas(), unitsLeft(l.column), labelTop(l.row), *l.units, colour::kLightGrey,
                             colour::kBlack));
  }
}

TEST_F(BoardContents, NoOtherCellCarriesALabel) {
  // Among them (4, 0) of the sum-0 cage and (2, 1), which lies left of cage 3's label cell (3, 0).
  render();
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) {
      // With the label cells skipped here, this test and the previous one together cover all 81
      // cells.
      if (isLabelCell(c, r)) continue;
      SCOPED_TRACE(::testing::Message() << "cell (" << c << ", " << r << ")");
      EXPECT_TRUE(
          showsPicture(console.canvas(), tensLeft(c), labelTop(r), kSmallBlank, colour::kLightGrey, colour::kBlack));
      EXPECT_TRUE(
          showsPicture(console.canvas(), unitsLeft(c), labelTop(r), kSmallBlank, colour::kLightGrey, colour::kBlack));
    }
}

TEST_F(BoardContents, CageNumberThatNoCellCarriesDrawsNothing) {
  render();
  // This has to be a copy: the console's own canvas is drawn over by the second render below.
  const Canvas withoutCage9 = console.canvas();

  // The cage map is left alone and still holds the numbers 1 to 8, so cage 9 has a sum but no
  // first cell to put it in.
  state.cageCount = 9;
  state.cageSums[9] = 12;
  console.setGraphicsMode();
  drawBoardGrid(console);
  render();
  EXPECT_TRUE(console.canvas().pixels == withoutCage9.pixels);
}

TEST_F(BoardContents, OutlinesLieOnePixelInsideTheGridLines) {
  // Both ends are inclusive, and a segment is one pixel thick because either x1 equals x2 or y1
  // equals y2.
  struct Segment {
    const char* what;
    int x1, y1, x2, y2, colour;
  };
  // Vertical grid lines stand at 163 + 11 * column and horizontal ones at 11 * row, with an
  // outline one pixel to either side. Between columns 1 and 2 the line is at 185 and the outlines
  // at 184 and 186. The checks inside cage 1 run from y = 2 to 9, because the cage's own top and
  // bottom outlines cross at y = 1 and y = 10.
  const Segment segments[] = {
      {"cage 1 | cage 2: right outline of (1, 0)", 184, 1, 184, 10, colour::kCyan},
      {"cage 1 | cage 2: grid line between", 185, 1, 185, 10, colour::kDarkGrey},
      {"cage 1 | cage 2: left outline of (2, 0)", 186, 1, 186, 10, colour::kCyan},
      {"inside cage 1: no outline left of the grid line", 173, 2, 173, 9, colour::kBlack},
      {"inside cage 1: the grid line alone", 174, 2, 174, 10, colour::kDarkGrey},
      {"inside cage 1: no outline right of the grid line", 175, 2, 175, 9, colour::kBlack},
      {"cage 2 over cage 3: bottom outline of (2, 0)", 186, 10, 195, 10, colour::kCyan},
      {"cage 2 over cage 3: grid line between", 187, 11, 194, 11, colour::kDarkGrey},
      {"cage 2 over cage 3: top outline of (2, 1)", 186, 12, 195, 12, colour::kCyan},
      {"sum-0 cage 4: left side of (4, 0)", 208, 1, 208, 10, colour::kCyan},
      {"sum-0 cage 4: left side of (4, 1)", 208, 12, 208, 21, colour::kCyan},
      {"sum-0 cage 4: right side of (4, 0)", 217, 1, 217, 10, colour::kCyan},
      {"sum-0 cage 4: right side of (4, 1)", 217, 12, 217, 21, colour::kCyan},
      {"sum-0 cage 4: top", 208, 1, 217, 1, colour::kCyan},
      {"sum-0 cage 4: bottom", 208, 21, 217, 21, colour::kCyan},
      {"sum-0 cage 4: nothing between its two cells", 209, 10, 216, 10, colour::kBlack},
      {"sum-0 cage 4: nothing between its two cells", 209, 12, 216, 12, colour::kBlack},
  };
  render();
  for (const Segment& s : segments)
    for (int y = s.y1; y <= s.y2; ++y)
      for (int x = s.x1; x <= s.x2; ++x) EXPECT_EQ(at(x, y), s.colour) << s.what << " at (" << x << ", " << y << ")";
}

// Along each border cell, the ten pixels between its grid lines.
void expectOuterBorderLined(const Canvas& canvas) {
  // k stops at 10 because offsets 0 and 11 are grid lines, which keep their own colour. The
  // outline sits one pixel inside the outer lines, so x = 261 belongs to the line at 262 and y =
  // 98 to the line at 99.
  for (int t = 0; t < 9; ++t)
    for (int k = 1; k <= 10; ++k) {
      SCOPED_TRACE(::testing::Message() << "cell " << t << ", pixel " << k);
      EXPECT_EQ(canvas.at(163 + 11 * t + k, 1), colour::kCyan) << "top";
      EXPECT_EQ(canvas.at(163 + 11 * t + k, 98), colour::kCyan) << "bottom";
      EXPECT_EQ(canvas.at(164, 11 * t + k), colour::kCyan) << "left";
      EXPECT_EQ(canvas.at(261, 11 * t + k), colour::kCyan) << "right";
    }
}

TEST_F(BoardContents, OuterBorderIsLinedOnAllFourSides) {
  render();
  expectOuterBorderLined(console.canvas());
}

TEST_F(BoardContents, UncagedBoardGetsOneOutlineAlongTheBorder) {
  // All cells cage 0: the border is lined because it is the border, not because a neighbour differs.
  state = makeState(
      {"000000000000000000", "000000000000000000", "000000000000000000", "000000000000000000", "000000000000000000",
       "000000000000000000", "000000000000000000", "000000000000000000", "000000000000000000"},
      {});
  render();
  expectOuterBorderLined(console.canvas());
  // The rectangle is all that lies within the outline at x 164 and 261, y 1 and 98, so one cyan
  // pixel between two cells fails the test.
  EXPECT_FALSE(anyPixel(console.canvas(), 165, 2, 260, 97, colour::kCyan));
}

TEST_F(BoardContents, OpenCellShowsNineBlueMarksAndAnEmptySolutionBox) {
  render();
  for (int d = 1; d <= 9; ++d) {
    SCOPED_TRACE(d);
    EXPECT_TRUE(showsPicture(console.canvas(), markLeft(8, d), markTop(8, d), mark(d), colour::kBlue, colour::kBlack));
  }
  // SolutionGrid cell (8, 8), inside its grid lines.
  EXPECT_TRUE(showsPicture(console.canvas(), 252, 189, Picture(10, ".........."), colour::kLightGrey, colour::kBlack));
}

TEST_F(BoardContents, RemovedDigitTurnsItsMarkBlack) {
  render();
  // The first render has already drawn all nine marks and the screen is not cleared, so the blue
  // pixels of mark 5 must be painted black, not merely left undrawn.
  setCells(state, "r1c1=12346789");
  render();
  // Mark 5 of cell (0, 0) is centred on (9, 34).
  EXPECT_TRUE(showsPicture(console.canvas(), 7, 32, mark(0), colour::kBlue, colour::kBlack));
  for (int d : {1, 2, 3, 4, 6, 7, 8, 9})
    EXPECT_TRUE(showsPicture(console.canvas(), markLeft(0, d), markTop(0, d), mark(d), colour::kBlue, colour::kBlack))
        << d;
  // SolutionGrid cell (0, 0) stays an empty black box inside its grid lines.
  EXPECT_TRUE(showsPicture(console.canvas(), 164, 101, Picture(10, ".........."), colour::kLightGrey, colour::kBlack));
}

TEST_F(BoardContents, PlacedDigitReplacesTheOneBefore) {
  // Cell (5, 7): first 8 placed, then 4, as two solves would leave it.
  state.cube.setPlaced(5, 7, 8);
  state.cube.setOpenMask(5, 7, digitBit(8));
  render();
  // Again nothing is cleared in between: the large 8 must vanish completely under the 4.
  state.cube.setPlaced(5, 7, 4);
  state.cube.setOpenMask(5, 7, digitBit(4));
  render();

  EXPECT_TRUE(
      showsPicture(console.canvas(), placedLeft(5), placedTop(7), large(4), colour::kLightGrey, colour::kBlack));
  // Mark 4 was black after the first render and has to come back in blue, while mark 8 has to go.
  for (int d = 1; d <= 9; ++d)
    EXPECT_TRUE(showsPicture(console.canvas(), markLeft(5, d), markTop(7, d), d == 4 ? mark(4) : mark(0), colour::kBlue,
                             colour::kBlack))
        << d;
}

TEST_F(BoardContents, DrawsThePanelOfTheStateAndLeavesTheColourWhite) {
  state.switches.set(Switch::b1, false);
  render();
  // Switch b1 is turned off and b2 is untouched, so the two rows show both answers.
  EXPECT_EQ(console.text().rowText(8), std::string(33, ' ') + "b b1:n");
  EXPECT_EQ(console.text().rowText(9), std::string(33, ' ') + "g b2:y");
  EXPECT_EQ(console.colour(), colour::kWhite);
}

}  // namespace
}  // namespace ks::test
