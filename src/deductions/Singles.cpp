#include "deductions/Singles.h"

#include <bit>

#include "core/BoxWalks.h"
#include "core/DigitPlaces.h"

namespace ks {

void placeDigit(SolverState& state, int column, int row, int d) {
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
    for (int cageColumn = 0; cageColumn < kSide; ++cageColumn)
      for (int cageRow = 0; cageRow < kSide; ++cageRow)
        if (state.cageMap.at(cageColumn, cageRow) == cage) cube.remove(cageColumn, cageRow, d);
  }
  cube.setPlaced(column, row, d);
  cube.setOpenMask(column, row, digitBit(d));
}

void NakedSingleSweep(SolverState& state) {
  for (int column = 0; column < kSide; ++column) {
    for (int row = 0; row < kSide; ++row) {
      if (state.cube.placed(column, row) != 0) continue;
      DigitMask open = state.cube.openMask(column, row);
      if (digitCount(open) == 1) placeDigit(state, column, row, std::countr_zero(open));
    }
  }
}

namespace {

// Runs the hidden-single search over one unit given as nine cells.
template <typename CellOf>
void placeHiddenSinglesInUnit(SolverState& state, CellOf cellOf) {
  const PlacesOfDigits places = placesOfDigits(openMasksAlong(state.cube, cellOf));
  for (int d = 1; d <= 9; ++d) {
    if (digitCount(places[d]) != 1) continue;
    // Flags only fall, so the one place of the tally is the only cell where d can still be open; an earlier
    // placement in this unit may have taken it away.
    const CellAt c = cellOf(std::countr_zero(places[d]));
    if (state.cube.isOpen(c.column, c.row, d) && state.cube.placed(c.column, c.row) != d)
      placeDigit(state, c.column, c.row, d);
  }
}

}  // namespace

void HiddenSingleSweep(SolverState& state) {
  for (int column = 0; column < kSide; ++column)
    placeHiddenSinglesInUnit(state, [column](int p) { return CellAt{column, p}; });
  for (int b = 0; b < kSide; ++b) placeHiddenSinglesInUnit(state, [b](int p) { return ColumnMajorBoxes::cell(b, p); });
}

}  // namespace ks
