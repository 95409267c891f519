// Rounding of coordinates, lines, boxes, circles and the path language.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "display/Console.h"
#include "display/PixelPictures.h"
#include "support/ScriptedHost.h"
#include "support/TestSupport.h"

namespace ks {
namespace {

using test::Picture;
using test::ScriptedHost;
using test::showsPicture;

// Counts over the whole canvas, so a matching count next to a matching picture shows that nothing
// was drawn elsewhere. Pixels drawn in black do not count.
int litPixels(const Canvas& canvas) {
  return static_cast<int>(
      std::count_if(canvas.pixels.begin(), canvas.pixels.end(), [](std::uint8_t p) { return p != 0; }));
}

class ConsoleDrawing : public ::testing::Test {
 protected:
  void SetUp() override { console.setGraphicsMode(); }
  ScriptedHost host;
  Console console{host};
};

TEST(RoundToPixel, NearestWithTiesToEven) {
  struct Case {
    float in;
    int out;
  };
  // Ties go to the even neighbour: 0.5 gives 0 and 2.5 gives 2, where rounding halves up would
  // give 1 and 3. The values just beside 0.5 must go to their nearer side.
  const Case cases[] = {
      {-0.5f, 0},  {0.5f, 0}, {1.5f, 2},   {2.5f, 2},       {17.5f, 18},    {18.5f, 18},    {-1.5f, -2},
      {-2.5f, -2}, {3.2f, 3}, {-2.7f, -3}, {0.4999999f, 0}, {0.500001f, 1}, {124.49f, 124}, {199.5f, 200},
  };
  for (const Case& c : cases) EXPECT_EQ(roundToPixel(c.in), c.out) << "for " << c.in;
}

TEST(RoundToPixel, FarValuesStayFarOffScreen) {
  // These values do not fit in an int, and converting them directly would be undefined in C++, so
  // they must be limited first. The exact result is left open; it must just stay on the correct
  // side of the screen.
  EXPECT_GT(roundToPixel(1e30f), kScreenWidth);
  EXPECT_LT(roundToPixel(-1e30f), 0);
}

TEST_F(ConsoleDrawing, LineCoordinatesAreRoundedTiesToEven) {
  console.drawLine(17.5f, 2.0f, 18.5f, 2.0f, colour::kRed);  // both ends round to 18
  EXPECT_EQ(litPixels(console.canvas()), 1);
  EXPECT_EQ(console.canvas().at(18, 2), colour::kRed);
  EXPECT_FLOAT_EQ(console.penX(), 18.5f);  // the pen keeps the real value, not the pixel
  EXPECT_FLOAT_EQ(console.penY(), 2.0f);
}

// Any straight line: both end points lit, one pixel per step along the longer axis, each within half a
// pixel of the exact line.
TEST_F(ConsoleDrawing, LinesIncludeBothEndsAndFollowTheExactLine) {
  struct Case {
    int x1, y1, x2, y2;
  };
  const Case cases[] = {{10, 10, 20, 10}, {20, 10, 10, 10}, {5, 5, 5, 0},  {0, 0, 9, 9},     {9, 0, 0, 9},
                        {3, 4, 20, 9},    {20, 9, 3, 4},    {7, 1, 9, 30}, {40, 40, 40, 40}, {100, 5, 60, 21}};
  for (const Case& c : cases) {
    // The pixel count below is for one line, so the line before it has to go first.
    console.clearScreen();
    console.drawLine(static_cast<float>(c.x1), static_cast<float>(c.y1), static_cast<float>(c.x2),
                     static_cast<float>(c.y2), colour::kCyan);
    const Canvas& canvas = console.canvas();
    const int dx = c.x2 - c.x1, dy = c.y2 - c.y1;
    // The longer axis decides the number of pixels. From (3, 4) to (20, 9) it is 17 steps and 18
    // pixels; a line from a point to itself has 0 steps and 1 pixel.
    const int steps = std::max(std::abs(dx), std::abs(dy));
    SCOPED_TRACE(::testing::Message() << "line " << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2);
    EXPECT_EQ(canvas.at(c.x1, c.y1), colour::kCyan);
    EXPECT_EQ(canvas.at(c.x2, c.y2), colour::kCyan);
    EXPECT_EQ(litPixels(canvas), steps + 1);
    for (int y = 0; y < kScreenHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x) {
        // Zero steps are skipped because the distance below is divided by steps.
        if (canvas.at(x, y) == 0 || steps == 0) continue;
        // Distance from the exact line, measured along the shorter axis.
        const double cross = std::abs(static_cast<double>(dx) * (y - c.y1) - static_cast<double>(dy) * (x - c.x1));
        // Dividing by the longer axis turns the cross product into an offset along the shorter
        // one. On the line from (3, 4) to (20, 9), pixel (6, 5) gives |17 * 1 - 5 * 3| / 17, about
        // 0.12. The 1e-9 allows for floating-point error at exactly one half.
        EXPECT_LE(cross / steps, 0.5 + 1e-9) << "pixel " << x << "," << y << " strays";
      }
    EXPECT_FLOAT_EQ(console.penX(), static_cast<float>(c.x2));
    EXPECT_FLOAT_EQ(console.penY(), static_cast<float>(c.y2));
  }
}

TEST_F(ConsoleDrawing, LineRunningOffTheScreenIsClipped) {
  console.drawLine(-5, 3, 2, 3, colour::kWhite);
  // Of x = -5 to 2, the pixels 0, 1 and 2 are on the screen.
  EXPECT_EQ(litPixels(console.canvas()), 3);
  EXPECT_EQ(console.canvas().at(0, 3), colour::kWhite);
}

// Lines along a row or a column are drawn as runs: exactly the on-screen part of the run, from either end,
// across every edge, and nothing for a run wholly off the screen (whose pen still moves).
TEST_F(ConsoleDrawing, RowAndColumnLinesCoverExactlyTheirOnScreenRun) {
  struct Case {
    float x1, y1, x2, y2;
    int left, top, right, bottom;  // the pixels expected; right < left for none
  };
  // The cases come in both directions, because a run must be put in order before it is clipped.
  // The one from -1e9 to 1e9 must still give just the 320 pixels of its row.
  const Case cases[] = {
      {-40, 7, 400, 7, 0, 7, 319, 7},
      {400, 7, -40, 7, 0, 7, 319, 7},
      {12, -9, 12, 250, 12, 0, 12, 199},
      {12, 250, 12, -9, 12, 0, 12, 199},
      {315, 199, 330, 199, 315, 199, 319, 199},
      {0, 190, 0, 260, 0, 190, 0, 199},
      {-30, 5, -2, 5, 0, 0, -1, 0},
      {50, 200, 50, 300, 0, 0, -1, 0},
      {17.5f, 3, 17.5f, 3, 18, 3, 18, 3},
      {-1e9f, 40, 1e9f, 40, 0, 40, 319, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "line " << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2);
    console.clearScreen();
    console.drawLine(c.x1, c.y1, c.x2, c.y2, colour::kRed);
    for (int y = 0; y < kScreenHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x) {
        // For the cases without pixels right is -1, so this is false everywhere and the whole
        // screen must be black.
        const bool inRun = x >= c.left && x <= c.right && y >= c.top && y <= c.bottom;
        // ASSERT ends the test at the first wrong pixel, which avoids thousands of messages from
        // one bad line but also leaves the later cases unchecked.
        ASSERT_EQ(console.canvas().at(x, y), inRun ? colour::kRed : colour::kBlack) << "pixel " << x << "," << y;
      }
    EXPECT_FLOAT_EQ(console.penX(), c.x2);
    EXPECT_FLOAT_EQ(console.penY(), c.y2);
  }
}

TEST_F(ConsoleDrawing, FillBoxWithNegativeExtentsCoversBothCorners) {
  test::penTo(console, 10, 10);
  // The extents are offsets from the pen to the opposite corner and both corners are filled, so -3
  // and 2 give 4 x 3 = 12 pixels. The pen moves to that opposite corner, (7, 12).
  console.fillBox(-3, 2, colour::kRed);  // x 7..10, y 10..12
  EXPECT_TRUE(
      showsPicture(console.canvas(), 6, 9, {"......", ".####.", ".####.", ".####.", "......"}, colour::kRed, 0));
  EXPECT_EQ(litPixels(console.canvas()), 12);
  EXPECT_FLOAT_EQ(console.penX(), 7);
  EXPECT_FLOAT_EQ(console.penY(), 12);

  console.fillBox(2, -2, colour::kBlue);  // from the new pen: x 7..9, y 10..12
  EXPECT_TRUE(showsPicture(console.canvas(), 7, 10, {"###", "###", "###"}, colour::kBlue, 0));
  // The second box ends at x = 9, so column 10 of the first keeps its red.
  EXPECT_EQ(console.canvas().at(10, 11), colour::kRed);
  EXPECT_FLOAT_EQ(console.penX(), 9);
  EXPECT_FLOAT_EQ(console.penY(), 10);
}

TEST_F(ConsoleDrawing, FillBoxAtTheScreenEdgeKeepsOnlyPixelsOnScreen) {
  test::penTo(console, 318, 198);
  console.fillBox(10, 10, colour::kWhite);
  EXPECT_EQ(litPixels(console.canvas()), 4);
  // The pen goes to 318 + 10 although the box was cut to 2 x 2 pixels: clipping affects pixels,
  // not the pen.
  EXPECT_FLOAT_EQ(console.penX(), 328);
}

TEST_F(ConsoleDrawing, CircleIsAnOutlineAroundThePen) {
  console.drawCircle(50.0f, 60.0f, 2.0f, colour::kWhite);
  EXPECT_FLOAT_EQ(console.penX(), 50);
  EXPECT_FLOAT_EQ(console.penY(), 60);
  const Canvas& canvas = console.canvas();
  EXPECT_EQ(canvas.at(50, 60), 0);
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) {
      if (canvas.at(x, y) == 0) continue;
      const int ox = x - 50, oy = y - 60;
      // Radius 2 with this tolerance admits distances from 1.25 to 2.75: offset (1, 1) at about
      // 1.41 passes, (1, 0) and (2, 2) do not.
      EXPECT_NEAR(std::hypot(ox, oy), 2.0, 0.75) << "pixel " << x << "," << y;
      // Turning the offset (ox, oy) by 90 degrees gives (-oy, ox), so a gap in one quarter shows
      // up from its neighbour.
      EXPECT_EQ(canvas.at(50 - oy, 60 + ox), colour::kWhite) << "not symmetric at " << x << "," << y;
    }
  // The loop above would accept an empty canvas; these four points make sure that the circle was
  // drawn.
  for (const auto& [x, y] : {std::pair{52, 60}, std::pair{48, 60}, std::pair{50, 58}, std::pair{50, 62}})
    EXPECT_EQ(canvas.at(x, y), colour::kWhite);
}

TEST_F(ConsoleDrawing, CircleOfRadiusZeroIsItsCentrePixel) {
  console.drawCircle(30.5f, 7.0f, 0.0f, colour::kRed);
  EXPECT_EQ(litPixels(console.canvas()), 1);
  EXPECT_EQ(console.canvas().at(30, 7), colour::kRed);
  EXPECT_FLOAT_EQ(console.penX(), 30.5f);
}

// Each path runs from a fresh screen with the pen at (penX, penY); `picture` is the area from (left, top),
// '#' in colour `ink`, and nothing is drawn outside it.
struct PathCase {
  const char* path;
  float penX, penY;
  int left, top;
  Picture picture;
  int ink;
  float endX, endY;
};

TEST_F(ConsoleDrawing, PathsDrawExactlyTheirPixels) {
  // A count is a distance, so r3 lights four pixels, the starting one included. A b makes the next
  // move draw nothing: in c1bu2r4d2 the pen rises from y = 10 to 8 unseen, then draws right and
  // down. In zr2cu d1 the z, the c and the u are dropped for want of a meaning or a number,
  // leaving r2 and d1.
  const PathCase cases[] = {
      {"r3", 10, 10, 9, 9, {"......", ".####.", "......"}, colour::kWhite, 13, 10},
      {"c4d2", 10, 10, 10, 10, {"#", "#", "#"}, colour::kRed, 10, 12},
      {"c1bu2r4d2", 10, 10, 10, 8, {"#####", "....#", "....#"}, colour::kBlue, 14, 10},
      {"c1u1l1d1r1", 10, 10, 9, 9, {"##", "##"}, colour::kBlue, 10, 10},
      {"c7l4r4d2l4d3r4bu5", 20, 20, 16, 20, {"#####", "....#", "#####", "#....", "#....", "#####"}, 7, 20, 20},
      {"c1br1u2d4bu2", 10, 10, 8, 8, {"...#.", "...#.", "...#.", "...#.", "...#."}, colour::kBlue, 11, 10},
      {"r0", 5, 5, 5, 5, {"#"}, colour::kWhite, 5, 5},
      {"r12", 0, 0, 0, 0, {"#############"}, colour::kWhite, 12, 0},
      {"bl2bd1", 10, 10, 0, 0, {"."}, colour::kWhite, 8, 11},      // moves only
      {"r2", 10.5f, 3, 10, 3, {"###"}, colour::kWhite, 12.5f, 3},  // 10.5 -> 10, 12.5 -> 12
      // Malformed commands are skipped: unknown letters, a move or colour without its count, a colour
      // beyond 15, and a b that does not stand directly before a move.
      {"zr2cu d1", 0, 0, 0, 0, {"###", "..#"}, colour::kWhite, 2, 1},
      {"c99r1c3", 0, 0, 0, 0, {"##"}, colour::kWhite, 1, 0},
      {"c2bxr1", 0, 0, 0, 0, {"##"}, 2, 1, 0},
      {"b", 4, 4, 0, 0, {"."}, colour::kWhite, 4, 4},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.path);
    // A new console for each path is needed because the path colour outlives a path: the red of
    // c4d2 would otherwise carry over into cases that expect the default white.
    ScriptedHost freshHost;
    Console fresh{freshHost};
    fresh.setGraphicsMode();
    // A black circle of radius 0 sets the pen and leaves no visible pixel on the black screen.
    fresh.drawCircle(c.penX, c.penY, 0, colour::kBlack);
    fresh.drawPath(c.path);
    EXPECT_TRUE(showsPicture(fresh.canvas(), c.left, c.top, c.picture, c.ink, 0));
    int inPicture = 0;
    for (std::string_view row : c.picture) inPicture += static_cast<int>(std::count(row.begin(), row.end(), '#'));
    EXPECT_EQ(litPixels(fresh.canvas()), inPicture) << "pixels drawn outside the expected area";
    EXPECT_FLOAT_EQ(fresh.penX(), c.endX);
    EXPECT_FLOAT_EQ(fresh.penY(), c.endY);
  }
}

TEST_F(ConsoleDrawing, HugeCountsRunToTheScreenEdge) {
  test::penTo(console, 3, 199);
  // The count is too large even for a 64-bit integer, so it must be capped and not wrap around.
  // From y = 199 upwards the line then fills all 200 rows of the column.
  console.drawPath("u99999999999999999999");
  EXPECT_EQ(litPixels(console.canvas()), kScreenHeight);
  EXPECT_EQ(console.canvas().at(3, 0), colour::kWhite);
}

TEST_F(ConsoleDrawing, PathColourPersistsAcrossPathsAndIsIndependentOfOtherColours) {
  console.drawPath("c4");
  console.setColour(colour::kCyan);
  console.drawLine(0, 0, 0, 0, colour::kWhite);
  // The line above has moved the pen to (0, 0), so it is set again before the path draws.
  test::penTo(console, 5, 5);
  console.drawPath("r1");
  EXPECT_EQ(console.canvas().at(5, 5), colour::kRed);
  EXPECT_EQ(console.canvas().at(6, 5), colour::kRed);
}

}  // namespace
}  // namespace ks
