#include "explain/CellNames.h"

#include "core/Cell.h"

namespace ks {

std::string boardCellName(int cell) { return Cell::fromIndex(cell).name(); }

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
  const std::size_t colon = text.find(':');
  const std::optional<Cell> cell = Cell::parse(text.substr(0, colon));
  if (!cell) return std::nullopt;
  CellQuery query{cell->index(), 0};
  if (colon == std::string_view::npos) return query;
  const std::string_view digit = text.substr(colon + 1);
  if (digit.size() != 1 || digit[0] < '1' || digit[0] > '9') return std::nullopt;
  query.digit = digit[0] - '0';
  return query;
}

}  // namespace ks
