// Text output, wrapping and scrolling, line input and the key poll.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "display/Console.h"
#include "display/Font8x8.h"
#include "display/PixelPictures.h"
#include "support/ScriptedHost.h"
#include "support/TestSupport.h"

namespace ks {
namespace {

using test::ScriptedHost;

// The 8 x 8 cell at (row, column) shows the glyph of ch in colour c on colour 0, every pixel of it.
::testing::AssertionResult cellShows(const Canvas& canvas, int row, int column, char ch, int c) {
  const GlyphRows& glyph = glyphFor(ch);
  for (int y = 0; y < kCellPixels; ++y)
    for (int x = 0; x < kCellPixels; ++x) {
      const bool ink = (glyph[static_cast<std::size_t>(y)] >> (7 - x)) & 1;
      const int px = (column - 1) * kCellPixels + x, py = (row - 1) * kCellPixels + y;
      if (canvas.at(px, py) != (ink ? c : 0))
        return ::testing::AssertionFailure()
               << "cell " << row << "," << column << " pixel " << x << "," << y << " has colour " << canvas.at(px, py);
    }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult cursorAt(const Console& console, int row, int column) {
  if (console.cursorRow() == row && console.cursorColumn() == column) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "cursor at " << console.cursorRow() << "," << console.cursorColumn();
}

class ConsoleText : public ::testing::Test {
 protected:
  void SetUp() override { console.setGraphicsMode(); }
  ScriptedHost host;
  Console console{host};
};

TEST_F(ConsoleText, TextRepaintsWholeCellsOverGraphics) {
  test::paintArea(console, 0, 0, 79, 31, colour::kRed);
  console.setColour(colour::kCyan);
  console.moveCursor(2, 3);
  console.printText("A#");
  EXPECT_TRUE(cellShows(console.canvas(), 2, 3, 'A', colour::kCyan));
  EXPECT_TRUE(cellShows(console.canvas(), 2, 4, '#', colour::kCyan));
  EXPECT_EQ(console.canvas().at(15, 8), colour::kRed);  // the cells beside are untouched
  EXPECT_EQ(console.canvas().at(32, 15), colour::kRed);
  EXPECT_EQ(console.canvas().at(20, 16), colour::kRed);
  EXPECT_EQ(console.text().at(2, 3).ch, 'A');
  EXPECT_EQ(console.text().at(2, 3).colour, colour::kCyan);
  EXPECT_TRUE(cursorAt(console, 2, 5));
}

TEST_F(ConsoleText, UnprintableCharacterIsABlankCell) {
  test::paintArea(console, 0, 0, 7, 7, colour::kRed);
  console.printText("\t");
  EXPECT_TRUE(cellShows(console.canvas(), 1, 1, ' ', colour::kWhite));
  EXPECT_EQ(console.text().at(1, 1).ch, ' ');
  EXPECT_TRUE(cursorAt(console, 1, 2));
}

TEST_F(ConsoleText, TextPastColumn40ContinuesOnTheNextRow) {
  console.moveCursor(1, 39);
  console.printText("abc");
  EXPECT_EQ(console.text().rowText(1), std::string(38, ' ') + "ab");
  EXPECT_EQ(console.text().rowText(2), "c");
  EXPECT_TRUE(cellShows(console.canvas(), 2, 1, 'c', colour::kWhite));
  EXPECT_TRUE(cursorAt(console, 2, 2));
}

TEST_F(ConsoleText, FullRowThenNewLineLeavesNoEmptyRow) {
  console.printText(std::string(40, 'x'));
  console.newLine();
  console.printText("y");
  EXPECT_EQ(console.text().rowText(2), "y");
}

TEST_F(ConsoleText, WritingPastRow25ScrollsPixelsAndTextUp) {
  console.printText("top");
  console.moveCursor(2, 1);
  console.printText("second");
  console.moveCursor(25, 1);
  console.printText("bottom");
  console.moveCursor(25, 40);
  console.printText("x");  // the last cell of the screen: no scroll yet
  EXPECT_EQ(console.text().rowText(1), "top");
  const Canvas before = console.canvas();

  console.printText("y");
  EXPECT_EQ(console.text().rowText(1), "second");
  EXPECT_EQ(console.text().rowText(24), "bottom" + std::string(33, ' ') + "x");
  EXPECT_EQ(console.text().rowText(25), "y");
  EXPECT_TRUE(cursorAt(console, 25, 2));
  const Canvas& after = console.canvas();
  for (int y = 0; y < kScreenHeight - kCellPixels; ++y)
    for (int x = 0; x < kScreenWidth; ++x) ASSERT_EQ(after.at(x, y), before.at(x, y + kCellPixels)) << x << "," << y;
  EXPECT_TRUE(cellShows(after, 25, 1, 'y', colour::kWhite));
  for (int column = 2; column <= kTextColumns; ++column) EXPECT_TRUE(cellShows(after, 25, column, ' ', 0));
}

TEST_F(ConsoleText, NewLineAtRow25Scrolls) {
  console.moveCursor(25, 5);
  console.printText("z");
  console.newLine();
  EXPECT_EQ(console.text().rowText(24), "    z");
  EXPECT_EQ(console.text().rowText(25), "");
  EXPECT_TRUE(cellShows(console.canvas(), 24, 5, 'z', colour::kWhite));
  EXPECT_TRUE(cellShows(console.canvas(), 25, 5, ' ', 0));
  EXPECT_TRUE(cursorAt(console, 25, 1));
}

TEST_F(ConsoleText, ClearScreenBlanksEverythingAndHomesTheCursor) {
  console.drawLine(0, 0, 319, 199, colour::kRed);
  console.moveCursor(10, 10);
  console.printText("abc");
  console.clearScreen();
  EXPECT_TRUE(test::canvasMatches(console.canvas(), [](int, int) { return 0; }));
  for (int row = 1; row <= kTextRows; ++row) EXPECT_EQ(console.text().rowText(row), "");
  EXPECT_TRUE(cursorAt(console, 1, 1));
}

TEST_F(ConsoleText, GraphicsModeRestoresColour15) {
  console.setColour(colour::kRed);
  console.setGraphicsMode();
  EXPECT_EQ(console.colour(), colour::kWhite);
}

TEST(ConsoleReadLine, EchoesInTheCurrentColourAndLeavesTheCursorBehindTheText) {
  ScriptedHost host("name\n");
  Console console{host};
  console.setGraphicsMode();
  console.setColour(colour::kCyan);
  console.moveCursor(3, 1);
  EXPECT_EQ(console.readLine(), "name");
  EXPECT_EQ(console.text().rowText(3), "? name");
  EXPECT_EQ(console.text().at(3, 4).colour, colour::kCyan);
  EXPECT_TRUE(cellShows(console.canvas(), 3, 6, 'e', colour::kCyan));
  EXPECT_TRUE(cursorAt(console, 3, 7));  // Enter does not move the cursor
}

TEST(ConsoleReadLine, BackspaceRemovesTheLastCharacterAndErasesItOnScreen) {
  ScriptedHost host("abc\b\n");
  Console console{host};
  console.setGraphicsMode();
  EXPECT_EQ(console.readLine(), "ab");
  EXPECT_EQ(console.text().rowText(1), "? ab");
  EXPECT_TRUE(cellShows(console.canvas(), 1, 5, ' ', 0));
  EXPECT_TRUE(cursorAt(console, 1, 5));
}

TEST(ConsoleReadLine, BackspaceWithNothingTypedKeepsThePrompt) {
  ScriptedHost host("\b\bx\n");
  Console console{host};
  console.setGraphicsMode();
  EXPECT_EQ(console.readLine(), "x");
  EXPECT_EQ(console.text().rowText(1), "? x");
}

TEST(ConsoleReadLine, BackspaceCrossesBackOverARowBoundary) {
  ScriptedHost host("abc\b\b\n");
  Console console{host};
  console.setGraphicsMode();
  console.moveCursor(1, 37);  // "? " in 37..38, a in 39, b in 40, c in row 2
  EXPECT_EQ(console.readLine(), "a");
  EXPECT_EQ(console.text().rowText(1), std::string(36, ' ') + "? a");
  EXPECT_EQ(console.text().rowText(2), "");
  EXPECT_TRUE(cellShows(console.canvas(), 1, 40, ' ', 0));
  EXPECT_TRUE(cellShows(console.canvas(), 2, 1, ' ', 0));
  EXPECT_TRUE(cursorAt(console, 1, 40));
}

// As on a terminal: input that ends inside a line still ends that line; only an end before any character
// gives nothing.
TEST(ConsoleReadLine, EndOfInputEndsAStartedLine) {
  ScriptedHost partial("ab");
  Console console{partial};
  console.setGraphicsMode();
  EXPECT_EQ(console.readLine(), "ab");
  EXPECT_EQ(console.readLine(), std::nullopt);
}

// A line without end (bytes from /dev/zero) must not grow without bound: only its first kMaxTypedLine
// characters are kept, and erasing takes the uncounted ones first, so that a line erased back below the
// bound is exactly what is left of it. The screen echoes every character either way.
TEST(ConsoleReadLine, KeepsAtMostTheBoundOfALongLine) {
  const std::string head(kMaxTypedLine - 2, 'k');
  struct Case {
    std::string typed, returned;
  };
  const std::vector<Case> cases = {
      {head + "abcdef\n", head + "ab"},                                            // cut at the bound
      {head + "abcdef\b\b\b\b\n", head + "ab"},                                    // erased down to the bound
      {head + "abcdef" + std::string(7, '\b') + "xyz\n", head.substr(1) + "xyz"},  // below it: typed again
      {head + "ab\n", head + "ab"},                                                // exactly the bound
  };
  for (const Case& c : cases) {
    ScriptedHost host(c.typed);
    Console console{host};
    console.setGraphicsMode();
    EXPECT_EQ(console.readLine(), c.returned) << c.typed.substr(head.size());
  }
}

TEST(ConsoleReadLine, ShowsTheScreenBeforeEachWait) {
  ScriptedHost host("ab\n");
  Console console{host};
  console.setGraphicsMode();
  EXPECT_EQ(console.readLine(), "ab");
  EXPECT_EQ(host.presents, 3);  // the prompt, then each echo, before the next wait
}

TEST(ConsolePollKey, PresentsOnlyWhenTheCanvasChanged) {
  ScriptedHost host("", "xy");
  Console console{host};
  console.setGraphicsMode();
  EXPECT_EQ(console.pollKey(), KeyEvent::pressed('x'));
  EXPECT_EQ(host.presents, 1);
  EXPECT_EQ(console.pollKey(), KeyEvent::pressed('y'));
  EXPECT_EQ(host.presents, 1);
  console.printText("q");
  EXPECT_EQ(console.pollKey(), KeyEvent::ended());
  EXPECT_EQ(host.presents, 2);
  EXPECT_EQ(host.polls, 3);
}

}  // namespace
}  // namespace ks
