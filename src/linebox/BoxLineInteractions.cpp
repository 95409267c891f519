#include "linebox/BoxLineInteractions.h"

#include <array>

#include "deductions/BoxWalks.h"

namespace ks {

namespace {

constexpr int kSegments = 3;
constexpr int kNoSoleSegment = -1;

// Per digit, the sum of 2m + 1 over the segments m where the digit is open. The sums 1, 3 and 5 belong to
// exactly one segment each, and no mix of two or three segments reaches them.
using SegmentCodes = std::array<int, 10>;

// Fills the codes from the open digits of each segment (the union of its three cells).
SegmentCodes segmentCodesOf(const std::array<DigitMask, kSegments>& openInSegment) {
  SegmentCodes segmentCode{};
  for (int m = 0; m < kSegments; ++m)
    for (int d = 1; d <= 9; ++d)
      if ((openInSegment[m] & digitBit(d)) != 0) segmentCode[d] += 2 * m + 1;
  return segmentCode;
}

int soleSegment(int code) { return code == 1 || code == 3 || code == 5 ? (code - 1) / 2 : kNoSoleSegment; }

void pointFromBox(CandidateCube& cube, int box) {
  std::array<DigitMask, kSegments> openInSegment{};
  for (int i = 0; i < kSide; ++i) {
    const CellAt c = ColumnMajorBoxes::cell(box, i);
    openInSegment[i / 3] |= cube.openMask(c.column, c.row);
  }
  const SegmentCodes segmentCode = segmentCodesOf(openInSegment);
  const int boxRow = box % 3;
  for (int d = 1; d <= 9; ++d) {
    const int m = soleSegment(segmentCode[d]);
    if (m == kNoSoleSegment) continue;
    const int x = 3 * (box / 3) + m;
    for (int y = 0; y < kSide; ++y)
      if (y / 3 != boxRow) cube.remove(x, y, d);
  }
}

void claimFromColumn(CandidateCube& cube, int x) {
  std::array<DigitMask, kSegments> openInSegment{};
  for (int y = 0; y < kSide; ++y) openInSegment[y / 3] |= cube.openMask(x, y);
  const SegmentCodes segmentCode = segmentCodesOf(openInSegment);
  for (int d = 1; d <= 9; ++d) {
    const int m = soleSegment(segmentCode[d]);
    if (m == kNoSoleSegment) continue;
    // The box where column x meets box-row m, in the column-major walk.
    const int box = 3 * (x / 3) + m;
    for (int i = 0; i < kSide; ++i) {
      const CellAt c = ColumnMajorBoxes::cell(box, i);
      if (c.column != x) cube.remove(c.column, c.row, d);
    }
  }
}

}  // namespace

void PointingSweep(SolverState& state) {
  for (int box = 0; box < kSide; ++box) pointFromBox(state.cube, box);
}

void ClaimingSweep(SolverState& state) {
  for (int x = 0; x < kSide; ++x) claimFromColumn(state.cube, x);
}

}  // namespace ks
