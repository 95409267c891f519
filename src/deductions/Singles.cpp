#include "deductions/Singles.h"

#include <bit>

#include "core/BoxWalks.h"
#include "core/DeductionLog.h"
#include "core/DigitPlaces.h"

namespace ks {

namespace {

// Tells the sink, before the placement writes anything, what it will remove: the cell's other digits first,
// then d from every other cell that shares a column, row, box or cage with it, in board order.
void notePlacementFalls(const SolverState& state, int x, int y, int d, DeductionLog& log) {
  const CandidateCube& cube = state.cube;
  log.noteFall(cellIndex(x, y), static_cast<DigitMask>(cube.openMask(x, y) & ~digitBit(d)));
  const int cage = state.cageMap.at(x, y);
  for (int cx = 0; cx < kSide; ++cx) {
    for (int cy = 0; cy < kSide; ++cy) {
      if (cx == x && cy == y) continue;
      const bool peer = cx == x || cy == y || (cx / 3 == x / 3 && cy / 3 == y / 3) ||
                        (cage != 0 && state.cageMap.at(cx, cy) == cage);
      if (peer && cube.isOpen(cx, cy, d)) log.noteFall(cellIndex(cx, cy), digitBit(d));
    }
  }
  log.notePlacement(cellIndex(x, y), d);
}

}  // namespace

template <DeductionSink Sink>
void placeDigitReporting(SolverState& state, int x, int y, int d, Sink& sink) {
  if constexpr (Sink::kRecords) notePlacementFalls(state, x, y, d, sink);
  CandidateCube& cube = state.cube;
  const int cage = state.cageMap.at(x, y);
  for (int i = 0; i < kSide; ++i) {
    cube.remove(x, i, d);
    cube.remove(i, y, d);
  }
  const int left = x - x % 3;
  const int top = y - y % 3;
  for (int bx = left; bx < left + 3; ++bx)
    for (int by = top; by < top + 3; ++by) cube.remove(bx, by, d);
  if (cage != 0) {
    for (int cx = 0; cx < kSide; ++cx)
      for (int cy = 0; cy < kSide; ++cy)
        if (state.cageMap.at(cx, cy) == cage) cube.remove(cx, cy, d);
  }
  cube.setPlaced(x, y, d);
  cube.setOpenMask(x, y, digitBit(d));
}

void beginNakedSingleRecord(DeductionLog& log, int x, int y, DigitMask open) {
  log.begin(Technique::nakedSingle).digits = open;
  log.addCell(cellIndex(x, y));
}

template <DeductionSink Sink>
void NakedSingleSweepReporting(SolverState& state, Sink& sink) {
  for (int x = 0; x < kSide; ++x) {
    for (int y = 0; y < kSide; ++y) {
      if (state.cube.placed(x, y) != 0) continue;
      DigitMask open = state.cube.openMask(x, y);
      if (digitCount(open) != 1) continue;
      if constexpr (Sink::kRecords) beginNakedSingleRecord(sink, x, y, open);
      placeDigitReporting(state, x, y, std::countr_zero(open), sink);
      endDeduction(sink);
    }
  }
}

namespace {

void beginHiddenSingleRecord(DeductionLog& log, CellAt c, int d, UnitKind kind) {
  const int cell = cellIndex(c.column, c.row);
  DeductionRecord& record = log.begin(Technique::hiddenSingle);
  record.unit = kind == UnitKind::box ? log.boxUnitOf(cell) : log.columnUnit(c.column);
  record.digits = digitBit(d);
  log.addCell(cell);
}

// Runs the hidden-single search over one unit given as nine cells; `kind` says whether they are a column
// or a box of the board as it stands.
template <DeductionSink Sink, typename CellOf>
void placeHiddenSinglesInUnit(SolverState& state, CellOf cellOf, UnitKind kind, Sink& sink) {
  const PlacesOfDigits places = placesOfDigits(openMasksAlong(state.cube, cellOf));
  for (int d = 1; d <= 9; ++d) {
    if (digitCount(places[d]) != 1) continue;
    // Flags only fall, so the one place of the tally is the only cell where d can still be open; an earlier
    // placement in this unit may have taken it away.
    const CellAt c = cellOf(std::countr_zero(places[d]));
    if (state.cube.isOpen(c.column, c.row, d) && state.cube.placed(c.column, c.row) != d) {
      if constexpr (Sink::kRecords) beginHiddenSingleRecord(sink, c, d, kind);
      placeDigitReporting(state, c.column, c.row, d, sink);
      endDeduction(sink);
    }
  }
}

}  // namespace

template <DeductionSink Sink>
void HiddenSingleSweepReporting(SolverState& state, Sink& sink) {
  for (int x = 0; x < kSide; ++x)
    placeHiddenSinglesInUnit(state, [x](int p) { return CellAt{x, p}; }, UnitKind::column, sink);
  for (int b = 0; b < kSide; ++b)
    placeHiddenSinglesInUnit(state, [b](int p) { return ColumnMajorBoxes::cell(b, p); }, UnitKind::box, sink);
}

template void placeDigitReporting<NoRecords>(SolverState&, int, int, int, NoRecords&);
template void placeDigitReporting<DeductionLog>(SolverState&, int, int, int, DeductionLog&);
template void NakedSingleSweepReporting<NoRecords>(SolverState&, NoRecords&);
template void NakedSingleSweepReporting<DeductionLog>(SolverState&, DeductionLog&);
template void HiddenSingleSweepReporting<NoRecords>(SolverState&, NoRecords&);
template void HiddenSingleSweepReporting<DeductionLog>(SolverState&, DeductionLog&);

void placeDigit(SolverState& state, int x, int y, int d) {
  NoRecords none;
  placeDigitReporting(state, x, y, d, none);
}

void NakedSingleSweep(SolverState& state) {
  NoRecords none;
  NakedSingleSweepReporting(state, none);
}

void HiddenSingleSweep(SolverState& state) {
  NoRecords none;
  HiddenSingleSweepReporting(state, none);
}

}  // namespace ks
