/*
 * Writes the cube row by row as one line, each cell as its placed digit and nine flags, 1 for an
 * open candidate.
 */
#include "shell/CubeLine.h"

namespace ks {

std::string cubeLine(const CandidateCube& cube) {
  std::string out;
  out.reserve(kCells * 11);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      if (!out.empty()) out += ' ';
      out += static_cast<char>('0' + cube.placed(x, y));
      for (int d = 1; d <= 9; ++d) out += cube.isOpen(x, y, d) ? '1' : '0';
    }
  }
  return out;
}

}  // namespace ks
