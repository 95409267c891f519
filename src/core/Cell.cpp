#include "core/Cell.h"

#include "core/DigitChars.h"

namespace ks {

namespace {

// A board coordinate written 1..9, with at most two digits ("03" is row 3); nothing otherwise.
std::optional<int> coordinate(std::string_view text) {
  if (text.empty() || text.size() > 2) return std::nullopt;
  int value = 0;
  for (char ch : text) {
    if (!isDecimalDigit(ch)) return std::nullopt;
    value = value * 10 + (ch - '0');
  }
  if (value < 1 || value > kSide) return std::nullopt;
  return value - 1;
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
