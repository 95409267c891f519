#include "core/Cell.h"

#include "core/DigitChars.h"

namespace ks {

namespace {

// A board coordinate written as one digit 1..9; nothing otherwise (no "03": one way to write a cell).
std::optional<int> coordinate(std::string_view text) {
  if (text.size() != 1 || text[0] < '1' || text[0] > '9') return std::nullopt;
  return text[0] - '1';
}

}  // namespace

std::string Cell::name() const { return {'r', static_cast<char>('1' + row), 'c', static_cast<char>('1' + column)}; }

std::optional<Cell> Cell::parse(std::string_view text) {
  if (text.size() < 4 || (text[0] != 'r' && text[0] != 'R')) return std::nullopt;
  const std::size_t c = text.find_first_of("cC");
  if (c == std::string_view::npos) return std::nullopt;
  const std::optional<int> row = coordinate(text.substr(1, c - 1));
  const std::optional<int> column = coordinate(text.substr(c + 1));
  if (!row || !column) return std::nullopt;
  return Cell{*column, *row};
}

}  // namespace ks
