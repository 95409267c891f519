/*
 * Prints a progress as an aligned text grid that the pencil-mark reader takes back. A first pass
 * over all cells finds each column's widest token; the rule and the rows are then built from those
 * same widths, so their borders line up.
 */
#include <algorithm>
#include <array>
#include <string>

#include "core/DigitText.h"
#include "formats/Progress.h"

namespace ks {

namespace {

std::string tokenOf(const Progress& progress, int cell) {
  const auto at = static_cast<std::size_t>(cell);
  if (progress.placed[at] != 0) return std::string(1, static_cast<char>('0' + progress.placed[at]));
  return digitText(progress.notes[at] != 0 ? progress.notes[at] : kAllDigits);
}

}  // namespace

std::string writePencilMarkGrid(const Progress& progress) {
  std::array<std::size_t, kSide> width{};
  for (int column = 0; column < kSide; ++column)
    for (int row = 0; row < kSide; ++row)
      width[column] = std::max(width[column], tokenOf(progress, cellIndex(column, row)).size());
  std::string rule;
  for (int column = 0; column < kSide; ++column) {
    // "-+-" lies under " | ", and the extra dash under the blank before a column inside a box.
    // With all widths 1, rule and rows are 21 characters long.
    if (column > 0 && column % 3 == 0) rule += "-+-";
    rule += std::string(width[column] + (column % 3 == 0 ? 0 : 1), '-');
  }
  std::string out;
  for (int row = 0; row < kSide; ++row) {
    if (row > 0 && row % 3 == 0) out += rule + '\n';
    std::string line;
    for (int column = 0; column < kSide; ++column) {
      if (column > 0) line += column % 3 == 0 ? " | " : " ";
      std::string token = tokenOf(progress, cellIndex(column, row));
      // Only ever pads, as the width is the column's maximum.
      token.resize(width[column], ' ');
      line += token;
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += line + '\n';
  }
  return out;
}

}  // namespace ks
