#include "linebox/BoxLineInteractions.h"

#include <array>

#include "core/BoxWalks.h"

namespace ks {

namespace {

constexpr int kSegments = 3;

// Each digit's segment code is the sum of 2m + 1 over the segments m where it is open. The codes 1, 3 and 5
// mean exactly one segment (0, 1 or 2), and no mix of two or three segments reaches them (4, 6, 8, 9), so
// "code 2m + 1" is "open in segment m and in neither other": one mask operation per segment for all digits.
std::array<DigitMask, kSegments> digitsOnlyIn(const std::array<DigitMask, kSegments>& openInSegment) {
  const DigitMask s0 = openInSegment[0], s1 = openInSegment[1], s2 = openInSegment[2];
  return {static_cast<DigitMask>(s0 & ~s1 & ~s2), static_cast<DigitMask>(s1 & ~s0 & ~s2),
          static_cast<DigitMask>(s2 & ~s0 & ~s1)};
}

// All codes are taken before the first removal. The removals only clear flags and read nothing, so clearing
// a segment's digits together leaves what clearing them digit by digit in ascending order leaves.
void pointFromBox(CandidateCube& cube, int box) {
  std::array<DigitMask, kSegments> openInSegment{};
  for (int i = 0; i < kSide; ++i) {
    const CellAt c = ColumnMajorBoxes::cell(box, i);
    openInSegment[i / 3] |= cube.openMask(c.column, c.row);
  }
  const std::array<DigitMask, kSegments> confined = digitsOnlyIn(openInSegment);
  const int boxRow = box % 3;
  for (int m = 0; m < kSegments; ++m) {
    if (confined[m] == 0) continue;
    const int column = 3 * (box / 3) + m;
    for (int row = 0; row < kSide; ++row)
      if (row / 3 != boxRow) cube.keepOnly(column, row, static_cast<DigitMask>(~confined[m]));
  }
}

void claimFromColumn(CandidateCube& cube, int column) {
  std::array<DigitMask, kSegments> openInSegment{};
  for (int row = 0; row < kSide; ++row) openInSegment[row / 3] |= cube.openMask(column, row);
  const std::array<DigitMask, kSegments> confined = digitsOnlyIn(openInSegment);
  for (int m = 0; m < kSegments; ++m) {
    if (confined[m] == 0) continue;
    // The box where this column meets box-row m, in the column-major walk.
    const int box = 3 * (column / 3) + m;
    for (int i = 0; i < kSide; ++i) {
      const CellAt c = ColumnMajorBoxes::cell(box, i);
      if (c.column != column) cube.keepOnly(c.column, c.row, static_cast<DigitMask>(~confined[m]));
    }
  }
}

}  // namespace

void PointingSweep(SolverState& state) {
  for (int box = 0; box < kSide; ++box) pointFromBox(state.cube, box);
}

void ClaimingSweep(SolverState& state) {
  for (int column = 0; column < kSide; ++column) claimFromColumn(state.cube, column);
}

}  // namespace ks
