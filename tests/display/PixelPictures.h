#pragma once
// Pixel-level checks for the board drawing: glyphs written out as little pictures ('#' ink, '.' paper), and
// comparisons that report the first mismatching pixel together with what the canvas shows there.

#include <array>
#include <functional>
#include <sstream>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "display/Canvas.h"
#include "display/Console.h"

namespace ks::test {

using Picture = std::vector<std::string_view>;  // rows top to bottom, all of one width

inline int pictureWidth(const Picture& p) { return static_cast<int>(p.front().size()); }
inline int pictureHeight(const Picture& p) { return static_cast<int>(p.size()); }

// Large digits, 5 x 6; digit 0 is the empty box.
inline const std::array<Picture, 10> kLargeDigitPictures{{
    {".....", ".....", ".....", ".....", ".....", "....."},
    {"....#", "....#", "....#", "....#", "....#", "....#"},
    {"#####", "....#", "#####", "#....", "#....", "#####"},
    {"#####", "....#", "#####", "....#", "....#", "#####"},
    {"#...#", "#...#", "#####", "....#", "....#", "....#"},
    {"#####", "#....", "#####", "....#", "....#", "#####"},
    {"#####", "#....", "#####", "#...#", "#...#", "#####"},
    {"#####", "....#", "....#", "....#", "....#", "....#"},
    {"#####", "#...#", "#####", "#...#", "#...#", "#####"},
    {"#####", "#...#", "#####", "....#", "....#", "#####"},
}};

// Small digits, 3 x 5.
inline const std::array<Picture, 10> kSmallDigitPictures{{
    {"###", "#.#", "#.#", "#.#", "###"},
    {"..#", "..#", "..#", "..#", "..#"},
    {"###", "..#", "###", "#..", "###"},
    {"###", "..#", "###", "..#", "###"},
    {"#.#", "#.#", "###", "..#", "..#"},
    {"###", "#..", "###", "..#", "###"},
    {"###", "#..", "###", "#.#", "###"},
    {"###", "..#", "..#", "..#", "..#"},
    {"###", "#.#", "###", "#.#", "###"},
    {"###", "#.#", "###", "..#", "###"},
}};
inline const Picture kSmallBlank{"...", "...", "...", "...", "..."};
inline const Picture kSmallDash{"...", "...", "###", "...", "..."};

// Candidate marks, 5 x 5 around the centre; index 0 unused.
inline const std::array<Picture, 10> kMarkPictures{{
    {".....", ".....", ".....", ".....", "....."},
    {"...#.", "...#.", "...#.", "...#.", "...#."},
    {"#####", "....#", "#####", "#....", "#####"},
    {"#####", "....#", "#####", "....#", "#####"},
    {"#...#", "#...#", "#####", "....#", "....#"},
    {"#####", "#....", "#####", "....#", "#####"},
    {"#####", "#....", "#####", "#...#", "#####"},
    {"#####", "....#", "....#", "....#", "....#"},
    {"#####", "#...#", "#####", "#...#", "#####"},
    {"#####", "#...#", "#####", "....#", "#####"},
}};

// What the canvas shows in a rectangle, in the picture notation: '#' for `ink`, '.' for `paper`, else the
// colour as a hex digit.
inline std::string showArea(const Canvas& canvas, int left, int top, int width, int height, int ink, int paper) {
  std::ostringstream out;
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) {
      const int v = Canvas::inside(x, y) ? canvas.at(x, y) : -1;
      out << (v == ink ? '#' : v == paper ? '.' : "0123456789abcdef?"[v < 0 ? 16 : v]);
    }
    out << '\n';
  }
  return out.str();
}

// The picture, placed with its top-left pixel at (left, top), matches the canvas exactly.
inline ::testing::AssertionResult showsPicture(const Canvas& canvas, int left, int top, const Picture& picture, int ink,
                                               int paper) {
  for (int row = 0; row < pictureHeight(picture); ++row)
    for (int col = 0; col < pictureWidth(picture); ++col) {
      const int want = picture[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] == '#' ? ink : paper;
      if (canvas.at(left + col, top + row) != want)
        return ::testing::AssertionFailure()
               << "at (" << left + col << ", " << top + row << ") want colour " << want << ", canvas shows\n"
               << showArea(canvas, left, top, pictureWidth(picture), pictureHeight(picture), ink, paper);
    }
  return ::testing::AssertionSuccess();
}

// Every pixel of the canvas has the colour `expected` gives it.
inline ::testing::AssertionResult canvasMatches(const Canvas& canvas, const std::function<int(int, int)>& expected) {
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      if (canvas.at(x, y) != expected(x, y))
        return ::testing::AssertionFailure()
               << "at (" << x << ", " << y << ") want colour " << expected(x, y) << ", canvas has " << canvas.at(x, y);
  return ::testing::AssertionSuccess();
}

inline bool anyPixel(const Canvas& canvas, int left, int top, int right, int bottom, int c) {
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x)
      if (canvas.at(x, y) == c) return true;
  return false;
}

// Places the pen without changing the picture: the radius-0 circle paints its one pixel in `under`, the
// colour already there.
inline void penTo(Console& console, int x, int y, int under = colour::kBlack) {
  console.drawCircle(static_cast<float>(x), static_cast<float>(y), 0, under);
}

// Paints the rectangle left..right, top..bottom in colour c.
inline void paintArea(Console& console, int left, int top, int right, int bottom, int c) {
  penTo(console, left, top);
  console.fillBox(static_cast<float>(right - left), static_cast<float>(bottom - top), c);
}

}  // namespace ks::test
