/*
 * Turns board cells and units into names for messages, and reads a cell query such as r4c7 or
 * r4c7:5 back into numbers.
 */
#include "shell/CellNames.h"

#include "formats/FormatText.h"
#include "formats/PuzzleModel.h"

namespace ks {

std::string boardCellName(int cell) { return cellName(modelCell(cell % kSide, cell / kSide)); }

std::string unitName(UnitRef unit) {
  std::string name;
  switch (unit.kind) {
    case UnitKind::Column: name = "column "; break;
    case UnitKind::Row: name = "row "; break;
    case UnitKind::Box: name = "box "; break;
    case UnitKind::None: return name;
  }
  return name += static_cast<char>('1' + unit.index);
}

std::optional<CellQuery> parseCellQuery(std::string_view text) {
  const auto digit = [](char ch) { return ch >= '1' && ch <= '9' ? ch - '0' : 0; };
  // The length is tested first so that the indexing after it stays inside the text.
  const bool shaped = (text.size() == 4 || (text.size() == 6 && text[4] == ':')) && (text[0] == 'r' || text[0] == 'R') &&
                      (text[2] == 'c' || text[2] == 'C');
  if (!shaped || digit(text[1]) == 0 || digit(text[3]) == 0) return std::nullopt;
  // The text gives the row first and counts from 1, while cellIndex takes the column first and
  // counts from 0: r4c7 becomes cellIndex(6, 3), with digit 0 when none was asked for.
  CellQuery query{cellIndex(digit(text[3]) - 1, digit(text[1]) - 1), 0};
  if (text.size() == 4) return query;
  query.digit = digit(text[5]);
  if (query.digit == 0) return std::nullopt;
  return query;
}

}  // namespace ks
