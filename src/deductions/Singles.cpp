#include "deductions/Singles.h"

#include <bit>

#include "core/BoxWalks.h"
#include "core/CageCells.h"
#include "core/DeductionLog.h"
#include "core/DigitPlaces.h"

namespace ks {

namespace {

// Tells the sink, before the placement writes anything, what it will remove: the cell's other digits first,
// then d from every other cell that shares a column, row, box or cage with it, in board order.
void notePlacementFalls(const SolverState& state, int column, int row, int d, DeductionLog& log) {
  const CandidateCube& cube = state.cube;
  log.noteFall(cellIndex(column, row), static_cast<DigitMask>(cube.openMask(column, row) & ~digitBit(d)));
  const int cage = state.cageMap.at(column, row);
  for (int peerColumn = 0; peerColumn < kSide; ++peerColumn) {
    for (int peerRow = 0; peerRow < kSide; ++peerRow) {
      if (peerColumn == column && peerRow == row) continue;
      const bool peer = peerColumn == column || peerRow == row ||
                        (peerColumn / 3 == column / 3 && peerRow / 3 == row / 3) ||
                        (cage != 0 && state.cageMap.at(peerColumn, peerRow) == cage);
      if (peer && cube.isOpen(peerColumn, peerRow, d)) log.noteFall(cellIndex(peerColumn, peerRow), digitBit(d));
    }
  }
  log.notePlacement(cellIndex(column, row), d);
}

void beginNakedSingleRecord(DeductionLog& log, int column, int row, DigitMask open) {
  log.begin(Technique::NakedSingle).digits = open;
  log.addCell(cellIndex(column, row));
}

template <DeductionSink Sink>
void placeDigitNoting(SolverState& state, int column, int row, int d, Sink& sink) {
  if constexpr (Sink::kRecords) notePlacementFalls(state, column, row, d, sink);
  CandidateCube& cube = state.cube;
  const int cage = state.cageMap.at(column, row);
  for (int i = 0; i < kSide; ++i) {
    cube.remove(column, i, d);
    cube.remove(i, row, d);
  }
  const int left = column - column % 3;
  const int top = row - row % 3;
  for (int boxColumn = left; boxColumn < left + 3; ++boxColumn)
    for (int boxRow = top; boxRow < top + 3; ++boxRow) cube.remove(boxColumn, boxRow, d);
  if (cage != 0) {
    const DigitMask keep = static_cast<DigitMask>(~digitBit(d));
    cellsOfCage(state.cageMap, cage).forEach([&](int cell) { cube.openCells()[cell] &= keep; });
  }
  cube.setPlaced(column, row, d);
  cube.setOpenMask(column, row, digitBit(d));
}

void beginHiddenSingleRecord(DeductionLog& log, CellAt c, int d, UnitKind kind) {
  const int cell = cellIndex(c.column, c.row);
  DeductionRecord& record = log.begin(Technique::HiddenSingle);
  record.unit = kind == UnitKind::Box ? log.boxUnitOf(cell) : log.columnUnit(c.column);
  record.digits = digitBit(d);
  log.addCell(cell);
}

// The digits 1..9 open in exactly one of the nine places.
DigitMask digitsWithOnePlace(const PlacesOfDigits& places) {
  unsigned one = 0;
#if defined(__SSE2__)
  // Digits 1..8 in the eight lanes: a mask with one bit is not zero and loses it to m & (m - 1).
  const __m128i lanes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(places.data() + 1));
  const __m128i zero = _mm_setzero_si128();
  const __m128i single =
      _mm_andnot_si128(_mm_cmpeq_epi16(lanes, zero),
                       _mm_cmpeq_epi16(_mm_and_si128(lanes, _mm_sub_epi16(lanes, _mm_set1_epi16(1))), zero));
  one = (static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(single, single))) & 0xFFu) << 1;
  one |= static_cast<unsigned>(digitCount(places[9]) == 1) << 9;
#else
  for (int d = 1; d <= 9; ++d) one |= static_cast<unsigned>(digitCount(places[d]) == 1) << d;
#endif
  return static_cast<DigitMask>(one);
}

// Runs the hidden-single search over one unit given as nine cells; `kind` says whether they are a column
// or a box of the board as it stands.
template <DeductionSink Sink, typename CellOf>
void placeHiddenSinglesInUnit(SolverState& state, const std::array<DigitMask, kSide>& open, CellOf cellOf,
                              UnitKind kind, Sink& sink) {
  const PlacesOfDigits places = placesOfDigits(open);
  DigitMask once = digitsWithOnePlace(places);
  // A digit placed in a cell that still holds it has its one place there already: nothing to place. Worth
  // looking for only when many digits have one place, as in a unit that is mostly solved.
  if (digitCount(once) > 2) {
    unsigned placedHere = 0;
    for (int p = 0; p < kSide; ++p) {
      const CellAt c = cellOf(p);
      placedHere |= digitBit(state.cube.placed(c.column, c.row)) & open[p];
    }
    once = static_cast<DigitMask>(once & ~placedHere);
  }
  for (; once != 0; once &= static_cast<DigitMask>(once - 1)) {
    const int d = std::countr_zero(once);
    // Flags only fall, so the one place of the tally is the only cell where d can still be open; an earlier
    // placement in this unit may have taken it away.
    const CellAt c = cellOf(std::countr_zero(places[d]));
    if (state.cube.isOpen(c.column, c.row, d) && state.cube.placed(c.column, c.row) != d) {
      if constexpr (Sink::kRecords) beginHiddenSingleRecord(sink, c, d, kind);
      placeDigitNoting(state, c.column, c.row, d, sink);
      endDeduction(sink);
    }
  }
}

// The cells of each box of the column-major walk, positions in its order, by cellIndex.
struct ColumnMajorBoxCells {
  std::array<std::array<std::uint8_t, kSide>, kSide> index{};
  constexpr ColumnMajorBoxCells() {
    for (int b = 0; b < kSide; ++b)
      for (int p = 0; p < kSide; ++p) {
        const CellAt c = ColumnMajorBoxes::cell(b, p);
        index[b][p] = static_cast<std::uint8_t>(cellIndex(c.column, c.row));
      }
  }
};
constexpr ColumnMajorBoxCells kColumnMajorBoxCells{};

}  // namespace

template <DeductionSink Sink>
void NakedSingleSweep(SolverState& state, Sink& sink) {
  for (int column = 0; column < kSide; ++column) {
    for (int row = 0; row < kSide; ++row) {
      if (state.cube.placed(column, row) != 0) continue;
      DigitMask open = state.cube.openMask(column, row);
      if (digitCount(open) != 1) continue;
      if constexpr (Sink::kRecords) beginNakedSingleRecord(sink, column, row, open);
      placeDigitNoting(state, column, row, std::countr_zero(open), sink);
      endDeduction(sink);
    }
  }
}

template <DeductionSink Sink>
void HiddenSingleSweep(SolverState& state, Sink& sink) {
  for (int column = 0; column < kSide; ++column)
    placeHiddenSinglesInUnit(
        state, columnOpenMasks(state.cube, column),
        [column](int p) {
          return CellAt{column, p};
        },
        UnitKind::Column, sink);
  for (int b = 0; b < kSide; ++b)
    placeHiddenSinglesInUnit(
        state, openMasksAt(state.cube, kColumnMajorBoxCells.index[b]),
        [b](int p) { return ColumnMajorBoxes::cell(b, p); }, UnitKind::Box, sink);
}

template void NakedSingleSweep(SolverState&, NoRecords&);
template void NakedSingleSweep(SolverState&, DeductionLog&);
template void HiddenSingleSweep(SolverState&, NoRecords&);
template void HiddenSingleSweep(SolverState&, DeductionLog&);

void placeDigit(SolverState& state, int column, int row, int d) {
  NoRecords none;
  placeDigitNoting(state, column, row, d, none);
}

}  // namespace ks
