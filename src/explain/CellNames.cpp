/*
 * Translates between the solver's cell and unit indices and the text users read and type; the
 * functions share no state, and both cell directions go through Cell.
 */
#include "explain/CellNames.h"

#include <algorithm>

#include "core/Cell.h"
#include "core/DigitChars.h"

namespace ks {

std::vector<std::string> cellNamesInReadingOrder(const std::vector<std::uint8_t>& cells) {
  std::vector<Cell> ordered;
  for (std::uint8_t cell : cells) ordered.push_back(Cell::fromIndex(cell));
  std::sort(ordered.begin(), ordered.end());
  std::vector<std::string> names;
  for (const Cell& cell : ordered) names.push_back(cell.name());
  return names;
}

std::string unitName(UnitRef unit) {
  std::string name;
  switch (unit.kind) {
    case UnitKind::Column: name = "column "; break;
    case UnitKind::Row: name = "row "; break;
    case UnitKind::Box: name = "box "; break;
    case UnitKind::None: return name;
  }
  // The index counts from 0 and the name from 1, so index 3 of a row gives "row 4"; one character
  // is enough for nine units.
  return name += static_cast<char>('1' + unit.index);
}

std::optional<CellQuery> parseCellQuery(std::string_view text) {
  const std::size_t colon = text.find(':');
  // Without a colon the count is npos and substr takes the whole text; "r3c4:5" splits at 4 into
  // "r3c4" and "5".
  const std::optional<Cell> cell = Cell::parse(text.substr(0, colon));
  if (!cell) return std::nullopt;
  CellQuery query{cell->index(), 0};
  if (colon == std::string_view::npos) return query;
  const std::string_view digit = text.substr(colon + 1);
  if (digit.size() != 1 || !isSudokuDigitChar(digit[0])) return std::nullopt;
  query.digit = digit[0] - '0';
  return query;
}

}  // namespace ks
