#pragma once
// The eighteen units that the naked and hidden subsets search, in their order: columns 0..8 (positions top to
// bottom), then the boxes 0..8 of the column-major box walk with their cells in reading order.

#include "deductions/BoxWalks.h"
#include "shell/SolverState.h"

namespace ks {

inline constexpr int kSubsetUnits = 18;

constexpr CellAt subsetUnitCell(int unit, int position) {
  if (unit < kSide) return {unit, position};
  return ColumnMajorBoxesRowCells::cell(unit - kSide, position);
}

}  // namespace ks
