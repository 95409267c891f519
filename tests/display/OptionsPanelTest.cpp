/*
 * Draws the options panel on a console backed by a scripted host and reads the result back from
 * the text grid and the canvas. One table holds the expected rows, and a shared helper compares
 * each with its switch state, in both text and colour. The tests cover all switches on, all off,
 * and a single flip, where everything outside the flipped row must stay as it was.
 */
#include <string>

#include <gtest/gtest.h>

#include "display/OptionsPanel.h"
#include "support/ScriptedHost.h"
#include "support/TestSupport.h"

namespace ks::test {
namespace {

struct PanelRow {
  int row;
  const char* keyAndLabel;  // key at column 34, label from column 36
};

// Each string fills columns 34 to 38, so the y or n that expectedRow appends lands in column 39:
// 33 blanks + 5 + 1.
constexpr PanelRow kRows[] = {
    {8, "b b1:"},  {9, "g b2:"},  {10, "p np:"}, {11, "w hp:"}, {12, "t nt:"}, {13, "r ht:"}, {14, "q nq:"},
    {15, "u hq:"}, {16, "x xw:"}, {17, "s sf:"}, {18, "v jf:"}, {19, "o io:"}, {20, "c ic:"}, {21, "l cc:"},
};

class OptionsPanel : public ::testing::Test {
 protected:
  void SetUp() override { console.setGraphicsMode(); }

  // The row as it should read: blank up to column 33, then key, blank, label and y or n.
  static std::string expectedRow(const PanelRow& r, bool on) {
    return std::string(33, ' ') + r.keyAndLabel + (on ? "y" : "n");
  }

  void expectRow(const PanelRow& r, bool on) {
    SCOPED_TRACE(r.row);
    const TextGrid& text = console.text();
    EXPECT_EQ(text.rowText(r.row), expectedRow(r, on));
    EXPECT_EQ(text.at(r.row, 34).colour, colour::kWhite);
    for (int column = 36; column <= 39; ++column)
      EXPECT_EQ(text.at(r.row, column).colour, on ? colour::kWhite : colour::kDarkGrey) << "column " << column;
  }

  ScriptedHost host;
  // Built from host, so it must stay declared after it: members are initialised in declaration
  // order.
  Console console{host};
  // The tests count on a default-constructed set having every switch on.
  TechniqueSwitches switches;
};

TEST_F(OptionsPanel, AllOnShowsFourteenWhiteRowsEndingInY) {
  drawOptionsPanel(console, switches);
  for (const PanelRow& r : kRows) expectRow(r, true);
  EXPECT_EQ(console.text().rowText(7), "");
  EXPECT_EQ(console.text().rowText(22), "");
  EXPECT_EQ(console.colour(), colour::kWhite);
}

TEST_F(OptionsPanel, AllOffShowsDarkGreyLabelsEndingInNWithWhiteKeys) {
  // Drawing the all-on panel first makes the second draw prove that it replaces white labels and y
  // already on screen.
  drawOptionsPanel(console, switches);
  switches.setAll(false);
  drawOptionsPanel(console, switches);
  for (const PanelRow& r : kRows) expectRow(r, false);
  EXPECT_EQ(console.colour(), colour::kWhite);
}

TEST_F(OptionsPanel, TogglingIoChangesOnlyRow19) {
  drawOptionsPanel(console, switches);
  // Copies, not references, since the next draw changes the console's own grid and canvas.
  const TextGrid textBefore = console.text();
  const Canvas canvasBefore = console.canvas();

  switches.flip(Switch::io);
  drawOptionsPanel(console, switches);

  for (const PanelRow& r : kRows) expectRow(r, r.row != 19);
  for (int row = 1; row <= kTextRows; ++row) {
    if (row == 19) continue;
    for (int column = 1; column <= kTextColumns; ++column) {
      EXPECT_EQ(console.text().at(row, column).ch, textBefore.at(row, column).ch) << row << "," << column;
      EXPECT_EQ(console.text().at(row, column).colour, textBefore.at(row, column).colour) << row << "," << column;
    }
  }
  // Text row 19 covers pixel rows 144..151.
  bool row19Changed = false;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) {
      const bool same = console.canvas().at(x, y) == canvasBefore.at(x, y);
      if (y >= 144 && y <= 151)
        row19Changed = row19Changed || !same;
      else
        ASSERT_TRUE(same) << "pixel (" << x << ", " << y << ")";
    }
  // Without this, a redraw that left the canvas untouched would pass the pixel loop.
  EXPECT_TRUE(row19Changed);
}

}  // namespace
}  // namespace ks::test
