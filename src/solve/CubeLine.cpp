/*
 * Writes a cube as text, rows outermost because storage runs column by column.
 */
#include "solve/CubeLine.h"

namespace ks {

std::string cubeLine(const CandidateCube& cube) {
  std::string out;
  // One digit, nine flags and a blank: 11 characters a cell.
  out.reserve(kCells * 11);
  for (int row = 0; row < kSide; ++row) {
    for (int column = 0; column < kSide; ++column) {
      if (!out.empty()) out += ' ';
      out += static_cast<char>('0' + cube.placed(column, row));
      for (int d = 1; d <= 9; ++d) out += cube.isOpen(column, row, d) ? '1' : '0';
    }
  }
  return out;
}

}  // namespace ks
