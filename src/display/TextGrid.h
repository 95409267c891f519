#pragma once
// The 40 x 25 text grid: what each character cell of the screen shows.

#include <array>
#include <cstdint>
#include <string>

#include "display/Canvas.h"

namespace ks {

// What each text cell shows, so that tests and --text can read the screen without knowing the font.
struct TextCell {
  char ch = ' ';
  std::uint8_t colour = 0;
};

class TextGrid {
 public:
  const TextCell& at(int row, int column) const { return cells_[slot(row, column)]; }
  void put(int row, int column, TextCell cell) { cells_[slot(row, column)] = cell; }
  void clear() { cells_.fill(TextCell{}); }
  // The characters of one row, blanks at the end removed.
  std::string rowText(int row) const;
  // Moves rows 2..25 up one row and blanks row 25.
  void scrollUp();

 private:
  static std::size_t slot(int row, int column) {
    return static_cast<std::size_t>((row - 1) * kTextColumns + (column - 1));
  }
  std::array<TextCell, kTextRows * kTextColumns> cells_{};
};

}  // namespace ks
