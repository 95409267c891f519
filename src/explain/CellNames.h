#pragma once
// Cells and units as users write them: r1c1..r9c9 (row first, 1-based), "row 4", "column 7", "box 5" (boxes
// 1..9 in reading order).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DeductionRecord.h"

namespace ks {

std::string unitName(UnitRef unit);

// The names of cells given by cellIndex, in reading order (row 1 first, then by column), whatever order the
// solver found them in.
std::vector<std::string> cellNamesInReadingOrder(const std::vector<std::uint8_t>& cells);

// A cell, or one digit of a cell, that a user asks about: "r3c4" or "r3c4:5".
struct CellQuery {
  int cell = 0;   // cellIndex
  int digit = 0;  // 1..9, or 0 for the whole cell
};

// Exactly r<row>c<column> with one digit 1..9 each (r and c in either case), then optionally :<digit>;
// anything else (r01c1, r3c4:, blanks) is no query.
std::optional<CellQuery> parseCellQuery(std::string_view text);

}  // namespace ks
