#include "deductions/Singles.h"

#include <bit>

#include "core/BoxWalks.h"
#include "core/DigitPlaces.h"

namespace ks {

void placeDigit(SolverState& state, int x, int y, int d) {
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

void NakedSingleSweep(SolverState& state) {
  for (int x = 0; x < kSide; ++x) {
    for (int y = 0; y < kSide; ++y) {
      if (state.cube.placed(x, y) != 0) continue;
      DigitMask open = state.cube.openMask(x, y);
      if (digitCount(open) == 1) placeDigit(state, x, y, std::countr_zero(open));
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
  for (int x = 0; x < kSide; ++x) placeHiddenSinglesInUnit(state, [x](int p) { return CellAt{x, p}; });
  for (int b = 0; b < kSide; ++b) placeHiddenSinglesInUnit(state, [b](int p) { return ColumnMajorBoxes::cell(b, p); });
}

}  // namespace ks
