#pragma once
// The console: drawing primitives over the canvas and text grid, the text cursor and the pen, the path
// language of the digit glyphs, and line input with echo and editing. It draws into memory only; the host
// shows the result and delivers keys.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "display/Canvas.h"
#include "display/Host.h"
#include "display/TextGrid.h"

namespace ks {

// Screen coordinates are reals rounded to the nearest pixel, ties to even: -0.5 gives 0, 17.5 gives 18.
int roundToPixel(float v);

// The most of a typed line that readLine keeps (the file name it is for has at most 8 characters).
inline constexpr std::size_t kMaxTypedLine = 4096;

class Console {
 public:
  explicit Console(Host& host) : host_(host) {}

  void setGraphicsMode();  // canvas and text grid as above, current colour 15
  void clearScreen();      // all pixels 0, text grid blank, cursor to row 1, column 1
  void setColour(int c);
  void moveCursor(int row, int column);  // clamped to the grid
  // Draws each character in its 8 x 8 cell (glyph in the current colour, the rest 0) and advances the
  // cursor; text reaching column 40 runs on into the next row, past row 25 the text area scrolls up a row.
  // After a character in column 40 the cursor waits in column 41 and the wrap happens with the next
  // character, so that a full row followed by newLine does not leave an empty row (and writing the last
  // cell of the screen does not scroll it).
  void printText(std::string_view s);
  void newLine();  // at row 25 the text area scrolls up a row

  void drawLine(float x1, float y1, float x2, float y2, int c);  // both end points included; pen = (x2, y2)
  void fillBox(float dx, float dy, int c);                       // corners pen and pen + (dx, dy)
  // Outline; pen = (x, y). A radius that rounds to 0 draws the centre pixel alone.
  void drawCircle(float x, float y, float radius, int c);
  // Runs a path from the pen: u/d/l/r n draw n pixels in the path colour, a b prefix moves without
  // drawing, c n sets the path colour (it stays set for later paths). A command that cannot be read is
  // skipped.
  void drawPath(std::string_view path);

  void beep();
  // The waiting key, or nothing; shows the screen first when it changed.
  KeyEvent pollKey();
  // Prints "? ", echoes the typed characters (Backspace erases the last one), returns the text at Enter with
  // the cursor right behind it. Nothing when input ended before Enter. A line longer than kMaxTypedLine comes
  // back cut to its first kMaxTypedLine characters, so that however long it gets (a stream of bytes without
  // a line feed) it holds no more memory; to a caller with a shorter limit it is too long either way.
  std::optional<std::string> readLine();

  const Canvas& canvas() const { return canvas_; }
  // Direct access for drawing that copies pixels the primitives made before (the board painter's sprites);
  // counts as a change of the screen.
  Canvas& surface() {
    changed_ = true;
    return canvas_;
  }
  const TextGrid& text() const { return text_; }
  int colour() const { return colour_; }
  int cursorRow() const { return row_; }
  int cursorColumn() const { return column_; }
  float penX() const { return penX_; }
  float penY() const { return penY_; }
  int pathColour() const { return pathColour_; }

 private:
  void putCharacter(char ch);
  void paintCell(int row, int column, char ch, int c);
  void advanceRow();
  void scrollUp();
  void eraseBehindCursor();
  void runPathStep(char direction, int n, bool moveOnly);
  void fillRect(int left, int top, int right, int bottom, int c);
  void plot(int x, int y, int c);
  void showIfChanged();

  Host& host_;
  Canvas canvas_;
  TextGrid text_;
  int colour_ = colour::kWhite;
  int row_ = 1;
  int column_ = 1;
  float penX_ = 0;
  float penY_ = 0;
  int pathColour_ = colour::kWhite;
  bool changed_ = true;
};

}  // namespace ks
