#include "linebox/BoxLineInteractions.h"

#include <array>

#include "core/BoxWalks.h"
#include "core/DeductionLog.h"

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

// A segment's record: the unit searched, the unit that loses the digits, and the segment's cells that hold
// any of them.
template <typename CellOf>
void beginSegmentRecord(DeductionLog& log, const CandidateCube& cube, Technique technique, UnitRef searched,
                        UnitRef target, DigitMask digits, CellOf segmentCell) {
  DeductionRecord& record = log.begin(technique);
  record.unit = searched;
  record.target = target;
  record.digits = digits;
  for (int i = 0; i < 3; ++i) {
    const CellAt c = segmentCell(i);
    if ((cube.openMask(c.column, c.row) & digits) != 0) log.addCell(cellIndex(c.column, c.row));
  }
}

// All codes are taken before the first removal. The removals only clear flags and read nothing, so clearing
// a segment's digits together leaves what clearing them digit by digit in ascending order leaves.
template <DeductionSink Sink>
void pointFromBox(CandidateCube& cube, int box, Sink& sink) {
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
    if constexpr (Sink::kRecords) {
      const CellAt corner = ColumnMajorBoxes::cell(box, 0);
      beginSegmentRecord(sink, cube, Technique::Pointing, sink.boxUnitOf(cellIndex(corner.column, corner.row)),
                         sink.columnUnit(column), confined[m],
                         [&](int i) { return ColumnMajorBoxes::cell(box, 3 * m + i); });
    }
    for (int row = 0; row < kSide; ++row)
      if (row / 3 != boxRow) keepOnlyNoted(cube, cellIndex(column, row), static_cast<DigitMask>(~confined[m]), sink);
    endDeduction(sink);
  }
}

template <DeductionSink Sink>
void claimFromColumn(CandidateCube& cube, int column, Sink& sink) {
  std::array<DigitMask, kSegments> openInSegment{};
  for (int row = 0; row < kSide; ++row) openInSegment[row / 3] |= cube.openMask(column, row);
  const std::array<DigitMask, kSegments> confined = digitsOnlyIn(openInSegment);
  for (int m = 0; m < kSegments; ++m) {
    if (confined[m] == 0) continue;
    // The box where column column meets box-row m, in the column-major walk.
    const int box = 3 * (column / 3) + m;
    if constexpr (Sink::kRecords) {
      beginSegmentRecord(sink, cube, Technique::Claiming, sink.columnUnit(column),
                         sink.boxUnitOf(cellIndex(column, 3 * m)), confined[m], [&](int i) {
                           return CellAt{column, 3 * m + i};
                         });
    }
    for (int i = 0; i < kSide; ++i) {
      const CellAt c = ColumnMajorBoxes::cell(box, i);
      if (c.column != column)
        keepOnlyNoted(cube, cellIndex(c.column, c.row), static_cast<DigitMask>(~confined[m]), sink);
    }
    endDeduction(sink);
  }
}

}  // namespace

template <DeductionSink Sink>
void PointingSweep(SolverState& state, Sink& sink) {
  for (int box = 0; box < kSide; ++box) pointFromBox(state.cube, box, sink);
}

template <DeductionSink Sink>
void ClaimingSweep(SolverState& state, Sink& sink) {
  for (int column = 0; column < kSide; ++column) claimFromColumn(state.cube, column, sink);
}

template void PointingSweep(SolverState&, NoRecords&);
template void PointingSweep(SolverState&, DeductionLog&);
template void ClaimingSweep(SolverState&, NoRecords&);
template void ClaimingSweep(SolverState&, DeductionLog&);

}  // namespace ks
