#pragma once
// One cell of the board, and the one place where its two numberings meet: the solver's (column, row) with
// cellIndex = column * 9 + row (column-major), and the reading order a user sees, row * 9 + column (row 1 first,
// then by column). Users read and write a cell as r1c1..r9c9: row first, 1-based.

#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "core/Board.h"

namespace ks {

struct Cell {
  int column = 0;  // 0..8, column 0 at the left
  int row = 0;     // 0..8, row 0 at the top

  static constexpr Cell fromIndex(int cellIndex) { return {cellIndex / kSide, cellIndex % kSide}; }
  static constexpr Cell fromReadingIndex(int reading) { return {reading % kSide, reading / kSide}; }
  constexpr int index() const { return cellIndex(column, row); }
  constexpr int readingIndex() const { return row * kSide + column; }

  // "r1c1".."r9c9".
  std::string name() const;
  // "r3c4" or "R3C4" (r and c in either case, one digit 1..9 each); nothing for anything else.
  static std::optional<Cell> parse(std::string_view text);

  // Reading order: row first, then column.
  constexpr auto operator<=>(const Cell& other) const { return readingIndex() <=> other.readingIndex(); }
  constexpr bool operator==(const Cell& other) const = default;
};

}  // namespace ks
