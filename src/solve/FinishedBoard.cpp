#include "solve/FinishedBoard.h"

#include <bit>

#include "core/BoxWalks.h"

namespace ks {

namespace {

bool everyCellHoldsItsPlacedDigit(const CandidateCube& cube) {
  for (int cell = 0; cell < kCells; ++cell) {
    const int placed = cube.placedCells()[cell];
    if (placed == 0 || cube.openCells()[cell] != digitBit(placed)) return false;
  }
  return true;
}

// With one digit in every cell, nine cells hold nine different digits exactly when together they hold all.
bool everyUnitHoldsEveryDigit(const CandidateCube& cube) {
  for (int k = 0; k < kSide; ++k) {
    DigitMask column = 0, row = 0, box = 0;
    for (int p = 0; p < kSide; ++p) {
      column |= cube.openMask(k, p);
      row |= cube.openMask(p, k);
      const CellAt c = ReadingBoxes::cell(k, p);
      box |= cube.openMask(c.column, c.row);
    }
    if ((column & row & box) != kAllDigits) return false;
  }
  return true;
}

// A cage number no cell carries is left out: the cage sweep changes nothing through it.
bool everyCageIsAtItsSum(const SolverState& state) {
  for (int c = 1; c <= state.cageCount; ++c) {
    DigitMask seen = 0;
    int cells = 0, total = 0;
    state.derived.cageCells[c].forEach([&](int cell) {
      const DigitMask open = state.cube.openCells()[cell];
      seen |= open;
      ++cells;
      total += std::countr_zero(open);
    });
    if (cells != 0 && (digitCount(seen) != cells || total != state.cageSums[c])) return false;
  }
  return true;
}

}  // namespace

bool isFinishedBoard(const SolverState& state) {
  return everyCellHoldsItsPlacedDigit(state.cube) && everyUnitHoldsEveryDigit(state.cube) && everyCageIsAtItsSum(state);
}

}  // namespace ks
