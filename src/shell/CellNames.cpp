#include "shell/CellNames.h"

#include <cctype>

namespace ks {

std::string cellName(int cell) {
  const int column = cell / kSide, row = cell % kSide;
  std::string name = "r1c1";
  name[1] = static_cast<char>('1' + row);
  name[3] = static_cast<char>('1' + column);
  return name;
}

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

namespace {

// 1..9 from one character, or 0.
int digitOf(char ch) { return ch >= '1' && ch <= '9' ? ch - '0' : 0; }

}  // namespace

std::optional<CellQuery> parseCellQuery(std::string_view text) {
  if (text.size() != 4 && text.size() != 6) return std::nullopt;
  const int row = digitOf(text[1]), column = digitOf(text[3]);
  if (std::tolower(static_cast<unsigned char>(text[0])) != 'r' ||
      std::tolower(static_cast<unsigned char>(text[2])) != 'c' || row == 0 || column == 0)
    return std::nullopt;
  CellQuery query{cellIndex(column - 1, row - 1), 0};
  if (text.size() == 6) {
    query.digit = digitOf(text[5]);
    if (text[4] != ':' || query.digit == 0) return std::nullopt;
  }
  return query;
}

}  // namespace ks
