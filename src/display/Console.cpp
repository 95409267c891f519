#include "display/Console.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/DigitChars.h"
#include "display/Font8x8.h"
#include "display/Palette.h"

namespace ks {

namespace {

// Far beyond the screen every pixel is dropped anyway; saturating keeps the int conversion defined and the
// line loops short.
constexpr float kFarOffScreen = 100000.0f;

bool isPathDirection(char ch) { return ch == 'u' || ch == 'd' || ch == 'l' || ch == 'r'; }

// Reads the decimal count at `at`, moving `at` past it; nothing when no digit stands there. Counts are
// capped at kFarOffScreen so that absurd paths cannot overflow.
std::optional<int> readCount(std::string_view path, std::size_t& at) {
  if (at >= path.size() || !isDecimalDigit(path[at])) return std::nullopt;
  int n = 0;
  while (at < path.size() && isDecimalDigit(path[at])) {
    n = std::min(n * 10 + (path[at] - '0'), static_cast<int>(kFarOffScreen));
    ++at;
  }
  return n;
}

// Per glyph row byte, the eight pixels it inks as 0xFF bytes (leftmost pixel first), so that a text row is one
// eight-byte AND with the colour instead of eight single pixels.
struct InkRows {
  std::array<std::uint64_t, 256> of{};
  InkRows() {
    for (unsigned bits = 0; bits < 256; ++bits) {
      std::array<std::uint8_t, kCellPixels> row{};
      for (int x = 0; x < kCellPixels; ++x)
        row[static_cast<std::size_t>(x)] = (bits >> (kCellPixels - 1 - x)) & 1 ? 0xFF : 0;
      std::memcpy(&of[bits], row.data(), row.size());
    }
  }
};
const InkRows kInkRows;

constexpr std::uint64_t kEveryByte = 0x0101010101010101ull;

}  // namespace

int roundToPixel(float v) {
  if (std::isnan(v)) return 0;
  // nearbyint under the default rounding mode rounds halves to even, in single precision.
  return static_cast<int>(std::nearbyint(std::clamp(v, -kFarOffScreen, kFarOffScreen)));
}

void Console::setGraphicsMode() {
  clearScreen();
  colour_ = colour::kWhite;
}

void Console::clearScreen() {
  canvas_.pixels.fill(colour::kBlack);
  text_.clear();
  row_ = 1;
  column_ = 1;
  changed_ = true;
}

void Console::setColour(int c) { colour_ = c; }

void Console::moveCursor(int row, int column) {
  row_ = std::clamp(row, 1, kTextRows);
  column_ = std::clamp(column, 1, kTextColumns);
}

void Console::printText(std::string_view s) {
  for (char ch : s) putCharacter(ch);
}

void Console::newLine() {
  column_ = 1;
  advanceRow();
}

void Console::putCharacter(char ch) {
  if (column_ > kTextColumns) newLine();
  paintCell(row_, column_, ch, colour_);
  ++column_;
}

void Console::paintCell(int row, int column, char ch, int c) {
  const GlyphRows& glyph = glyphFor(ch);
  const int left = (column - 1) * kCellPixels;
  const int top = (row - 1) * kCellPixels;
  const std::uint64_t colourBytes = kEveryByte * static_cast<std::uint8_t>(c);
  for (int y = 0; y < kCellPixels; ++y) {
    const std::uint64_t pixels = kInkRows.of[glyph[static_cast<std::size_t>(y)]] & colourBytes;
    std::memcpy(&canvas_.pixels[static_cast<std::size_t>((top + y) * kScreenWidth + left)], &pixels, sizeof pixels);
  }
  changed_ = true;
  const char shown = isPrintableCharacter(ch) ? ch : ' ';
  text_.put(row, column, TextCell{shown, static_cast<std::uint8_t>(c)});
}

void Console::advanceRow() {
  if (row_ < kTextRows) {
    ++row_;
    return;
  }
  scrollUp();
}

void Console::scrollUp() {
  constexpr std::size_t kRowBytes = static_cast<std::size_t>(kScreenWidth * kCellPixels);
  auto& px = canvas_.pixels;
  std::copy(px.begin() + kRowBytes, px.end(), px.begin());
  std::fill(px.end() - kRowBytes, px.end(), static_cast<std::uint8_t>(colour::kBlack));
  text_.scrollUp();
  changed_ = true;
}

void Console::plot(int x, int y, int c) {
  canvas_.set(x, y, c);
  changed_ = true;
}

// Fills the pixels of left..right, top..bottom that lie on the screen; a change only when there is one.
void Console::fillRect(int left, int top, int right, int bottom, int c) {
  left = std::max(left, 0);
  right = std::min(right, kScreenWidth - 1);
  top = std::max(top, 0);
  bottom = std::min(bottom, kScreenHeight - 1);
  if (left > right || top > bottom) return;
  changed_ = true;
  for (int y = top; y <= bottom; ++y) {
    auto* row = &canvas_.pixels[static_cast<std::size_t>(y * kScreenWidth)];
    std::fill(row + left, row + right + 1, static_cast<std::uint8_t>(c));
  }
}

// A line along a row or a column is a run of pixels, the same pixels the stepping below plots for it; only
// slanted lines are stepped.
void Console::drawLine(float x1, float y1, float x2, float y2, int c) {
  int x = roundToPixel(x1), y = roundToPixel(y1);
  const int xEnd = roundToPixel(x2), yEnd = roundToPixel(y2);
  if (x == xEnd || y == yEnd) {
    fillRect(std::min(x, xEnd), std::min(y, yEnd), std::max(x, xEnd), std::max(y, yEnd), c);
    changed_ = true;  // as for a stepped line, even when the whole run lies off the screen
    penX_ = x2;
    penY_ = y2;
    return;
  }
  const int dx = std::abs(xEnd - x), dy = -std::abs(yEnd - y);
  const int stepX = x < xEnd ? 1 : -1, stepY = y < yEnd ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    plot(x, y, c);
    if (x == xEnd && y == yEnd) break;
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x += stepX;
    }
    if (twice <= dx) {
      error += dx;
      y += stepY;
    }
  }
  penX_ = x2;
  penY_ = y2;
}

void Console::fillBox(float dx, float dy, int c) {
  const int xa = roundToPixel(penX_), ya = roundToPixel(penY_);
  const int xb = roundToPixel(penX_ + dx), yb = roundToPixel(penY_ + dy);
  fillRect(std::min(xa, xb), std::min(ya, yb), std::max(xa, xb), std::max(ya, yb), c);
  penX_ += dx;
  penY_ += dy;
}

// Midpoint circle. A radius that rounds to 0 is a circle shrunk to its centre: one pixel. A negative radius
// draws nothing.
void Console::drawCircle(float x, float y, float radius, int c) {
  penX_ = x;
  penY_ = y;
  const int cx = roundToPixel(x), cy = roundToPixel(y), r = roundToPixel(radius);
  if (r < 0) return;
  int px = r, py = 0, error = 1 - r;
  while (px >= py) {
    plot(cx + px, cy + py, c);
    plot(cx + py, cy + px, c);
    plot(cx - py, cy + px, c);
    plot(cx - px, cy + py, c);
    plot(cx - px, cy - py, c);
    plot(cx - py, cy - px, c);
    plot(cx + py, cy - px, c);
    plot(cx + px, cy - py, c);
    ++py;
    if (error < 0) {
      error += 2 * py + 1;
    } else {
      --px;
      error += 2 * (py - px) + 1;
    }
  }
}

// A command that cannot be read (an unknown letter, a move or colour without its count, a colour outside
// 0..15) is skipped and the path goes on with the next character; a b that is not followed by a move is
// dropped.
void Console::drawPath(std::string_view path) {
  std::size_t at = 0;
  bool moveOnly = false;
  while (at < path.size()) {
    const char command = path[at++];
    if (command == 'b') {
      moveOnly = true;
      continue;
    }
    if (isPathDirection(command)) {
      if (const auto n = readCount(path, at)) runPathStep(command, *n, moveOnly);
    } else if (command == 'c') {
      const auto n = readCount(path, at);
      if (n && *n < kColourCount) pathColour_ = *n;
    }
    moveOnly = false;
  }
}

void Console::runPathStep(char direction, int n, bool moveOnly) {
  const float step = static_cast<float>(n);
  float x = penX_, y = penY_;
  switch (direction) {
    case 'u': y -= step; break;
    case 'd': y += step; break;
    case 'l': x -= step; break;
    default: x += step; break;
  }
  if (moveOnly) {
    penX_ = x;
    penY_ = y;
  } else {
    drawLine(penX_, penY_, x, y, pathColour_);
  }
}

void Console::beep() { host_.beep(); }

KeyEvent Console::pollKey() {
  showIfChanged();
  return host_.pollKey();
}

std::optional<std::string> Console::readLine() {
  printText("? ");
  std::string typed;
  std::size_t length = 0;  // of the line as typed; only its first kMaxTypedLine characters are kept
  for (;;) {
    showIfChanged();
    const TypedInput step = host_.waitTyped();
    switch (step.kind) {
      case TypedInput::Kind::Character:
        if (typed.size() < kMaxTypedLine) typed += step.ch;
        ++length;
        putCharacter(step.ch);
        break;
      case TypedInput::Kind::Backspace:
        if (length > 0) {
          if (typed.size() == length) typed.pop_back();
          --length;
          eraseBehindCursor();
        }
        break;
      case TypedInput::Kind::Enter: return typed;
      case TypedInput::Kind::Closed: return std::nullopt;
    }
  }
}

// Steps the cursor back one cell, to the end of the row above when it stands at the start of a row, and
// blanks that cell.
void Console::eraseBehindCursor() {
  if (column_ > 1) {
    --column_;
  } else if (row_ > 1) {
    --row_;
    column_ = kTextColumns;
  } else {
    return;
  }
  paintCell(row_, column_, ' ', colour_);
}

void Console::showIfChanged() {
  if (!changed_) return;
  host_.present(canvas_);
  changed_ = false;
}

}  // namespace ks
