/*
 * Checks the empty board grids twice over: chosen pixels where lines cross, start or end, each
 * with a name for the failure message, and then the whole canvas against a rule that computes the
 * colour from the coordinates. A separate test without a console checks the layout coordinates and
 * their rounding, so a misplaced line can be traced either to the layout or to the drawing.
 */
#include <gtest/gtest.h>

#include "display/BoardGrid.h"
#include "display/BoardLayout.h"
#include "display/PixelPictures.h"
#include "support/ScriptedHost.h"
#include "support/TestSupport.h"

namespace ks::test {
namespace {

class BoardGrid : public ::testing::Test {
 protected:
  void SetUp() override {
    console.setGraphicsMode();
    drawBoardGrid(console);
  }
  int at(int x, int y) const { return console.canvas().at(x, y); }

  ScriptedHost host;
  Console console{host};
};

TEST(BoardLayout, CoordinatesRoundToTheGridPixels) {
  struct Case {
    const char* what;
    float value;
    int pixel;
  };
  using namespace layout;
  // The CandidateGrid lines listed lie at 18k - 0.5, halfway between the odd pixel 18k - 1 and the
  // even 18k, so rounding ties to even picks 18k: 17.5 becomes 18 and 89.5 becomes 90. The second
  // argument of the mark functions counts marks from 0, which makes mark 5 position 1 in both
  // directions.
  const Case cases[] = {
      {"CandidateGrid left line, -0.5", candidateLineX(0), 0},
      {"CandidateGrid line 1, 17.5", candidateLineX(1), 18},
      {"CandidateGrid line 5, 89.5", candidateLineX(5), 90},
      {"CandidateGrid right line, 161.5", candidateLineX(9), 162},
      {"CandidateGrid top", candidateLineY(0), 25},
      {"CandidateGrid bottom", candidateLineY(9), 187},
      {"small grids left, 16.3 x 10", smallGridLineX(0), 163},
      {"small grids right", smallGridLineX(9), 262},
      {"CageGrid top", cageGridLineY(0), 0},
      {"CageGrid bottom", cageGridLineY(9), 99},
      {"SolutionGrid top", solutionGridLineY(0), 100},
      {"SolutionGrid bottom", solutionGridLineY(9), 199},
      {"mark 5 of cell (0, 0), x", markCentreX(0, 1), 9},
      {"mark 5 of cell (0, 0), y", markCentreY(0, 1), 34},
      {"mark 9 of cell (8, 8), x", markCentreX(8, 2), 159},
      {"mark 9 of cell (8, 8), y", markCentreY(8, 2), 184},
  };
  for (const Case& c : cases) EXPECT_EQ(roundToPixel(c.value), c.pixel) << c.what;
}

TEST_F(BoardGrid, PixelsWhereLinesMeetAndEnd) {
  struct Case {
    const char* what;
    int x, y, colour;
  };
  // Where lines of different kinds meet, the box line must win whichever way it runs. Pixel (18,
  // 79) lies on thin vertical 1 and on box horizontal 3, since (79 - 25) / 18 = 3, and is light
  // grey.
  const Case cases[] = {
      {"two box lines cross", 54, 79, colour::kLightGrey},
      {"thin vertical crosses box horizontal", 18, 79, colour::kLightGrey},
      {"two thin lines cross", 18, 61, colour::kRed},
      {"thin vertical between crossings", 18, 70, colour::kRed},
      {"left line at x = 0", 0, 100, colour::kLightGrey},
      {"right line at x = 162", 162, 100, colour::kLightGrey},
      {"nothing left of the right line", 161, 100, colour::kBlack},
      {"thin horizontal starts at x = 0 (box line over it)", 0, 43, colour::kLightGrey},
      {"thin horizontal, first pixel right of the border", 1, 43, colour::kRed},
      {"thin horizontal, last pixel left of the border", 161, 43, colour::kRed},
      {"thin vertical top end on the box line", 18, 25, colour::kLightGrey},
      {"thin vertical, first pixel below the top", 18, 26, colour::kRed},
      {"thin vertical, last pixel above the bottom", 18, 186, colour::kRed},
      {"nothing above the CandidateGrid", 18, 24, colour::kBlack},
      {"nothing below the CandidateGrid", 18, 188, colour::kBlack},
      {"CandidateGrid bottom right corner", 162, 187, colour::kLightGrey},
      {"CageGrid bottom line, y = 99", 200, 99, colour::kLightGrey},
      {"SolutionGrid top line, y = 100", 200, 100, colour::kLightGrey},
      {"between them nothing is left out, y = 98", 200, 98, colour::kBlack},
      {"CageGrid thin horizontal", 200, 11, colour::kDarkGrey},
      {"CageGrid thin vertical", 174, 5, colour::kDarkGrey},
      {"CageGrid thin lines cross", 174, 11, colour::kDarkGrey},
      {"CageGrid thin vertical crosses box horizontal", 174, 33, colour::kLightGrey},
      {"SolutionGrid thin vertical", 174, 150, colour::kDarkGrey},
      {"SolutionGrid box vertical", 196, 150, colour::kLightGrey},
      {"small grids left edge, x = 163", 163, 150, colour::kLightGrey},
      {"small grids top left corner", 163, 0, colour::kLightGrey},
      {"small grids bottom right corner", 262, 199, colour::kLightGrey},
      {"nothing right of the small grids", 263, 50, colour::kBlack},
  };
  for (const Case& c : cases) EXPECT_EQ(at(c.x, c.y), c.colour) << c.what << " (" << c.x << ", " << c.y << ")";
}

// The whole canvas as a rule: a pixel on a box line is light grey, else on a thin line red (CandidateGrid) or
// dark grey (small grids), else black.
int expectedGridPixel(int x, int y) {
  int shown = colour::kBlack;
  // The result does not depend on which direction is tested first: a box line overwrites whatever
  // is there, while a thin line colours a pixel that is still black. At (54, 43) the vertical
  // gives light grey and thin horizontal 1 leaves it so; at (18, 79) red is replaced by light
  // grey.
  auto line = [&](bool on, int number, int thinColour) {
    if (!on) return;
    if (number % 3 == 0)
      shown = colour::kLightGrey;
    else if (shown == colour::kBlack)
      shown = thinColour;
  };
  // Nine cells of 18 pixels span 162, so the closing lines at x = 162 and y = 187 belong to the
  // grid and the bounds are inclusive.
  if (x >= 0 && x <= 162 && y >= 25 && y <= 187) {
    line(x % 18 == 0, x / 18, colour::kRed);
    line((y - 25) % 18 == 0, (y - 25) / 18, colour::kRed);
  }
  if (x >= 163 && x <= 262) {
    const int gridY = y < 100 ? y : y - 100;
    line((x - 163) % 11 == 0, (x - 163) / 11, colour::kDarkGrey);
    line(gridY % 11 == 0, gridY / 11, colour::kDarkGrey);
  }
  return shown;
}

TEST_F(BoardGrid, DrawsTheThreeGridsAndNothingElse) { EXPECT_TRUE(canvasMatches(console.canvas(), expectedGridPixel)); }

}  // namespace
}  // namespace ks::test
