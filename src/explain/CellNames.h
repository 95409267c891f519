#pragma once
// Cells and units as users write them: r1c1..r9c9 (row first, 1-based), "row 4", "column 7", "box 5" (boxes
// 1..9 in reading order).

#include <optional>
#include <string>
#include <string_view>

#include "core/DeductionRecord.h"

namespace ks {

// The name of a cellIndex (column-major).
std::string boardCellName(int cell);
std::string unitName(UnitRef unit);

// A cell, or one digit of a cell, that a user asks about: "r3c4" or "r3c4:5".
struct CellQuery {
  int cell = 0;   // cellIndex
  int digit = 0;  // 1..9, or 0 for the whole cell
};

// Cells as the formats read them (R and C in either case); anything else is no query.
std::optional<CellQuery> parseCellQuery(std::string_view text);

}  // namespace ks
