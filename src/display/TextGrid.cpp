/*
 * Reads a row back as text and scrolls the grid.
 */
#include "display/TextGrid.h"

namespace ks {

std::string TextGrid::rowText(int row) const {
  std::string out;
  for (int c = 1; c <= kTextColumns; ++c) out += at(row, c).ch;
  // In a blank row npos + 1 wraps to 0, erasing everything.
  out.erase(out.find_last_not_of(' ') + 1);
  return out;
}

void TextGrid::scrollUp() {
  for (int r = 1; r < kTextRows; ++r)
    for (int c = 1; c <= kTextColumns; ++c) put(r, c, at(r + 1, c));
  for (int c = 1; c <= kTextColumns; ++c) put(kTextRows, c, TextCell{});
}

}  // namespace ks
