#pragma once
// The 27 houses of the grid (rows 0..8, columns 9..17, boxes 18..26) as lists of cell indices, and the three
// houses of every cell.

#include <array>
#include <cstdint>

#include "core/Board.h"

namespace ks::houses {

inline constexpr int kCount = 27;

struct Table {
  std::array<std::array<std::uint8_t, kSide>, kCount> cells{};
  std::array<std::array<std::uint8_t, 3>, kCells> of{};  // row, column, box house of each cell
};

inline constexpr int rowHouse(int row) { return row; }
inline constexpr int columnHouse(int column) { return kSide + column; }
inline constexpr int boxHouse(int column, int row) { return 2 * kSide + (row / 3) * 3 + column / 3; }

inline constexpr Table kTable = [] {
  Table table;
  std::array<int, kCount> filled{};
  for (int column = 0; column < kSide; ++column) {
    for (int row = 0; row < kSide; ++row) {
      const int cell = cellIndex(column, row);
      const std::array<int, 3> mine{rowHouse(row), columnHouse(column), boxHouse(column, row)};
      for (int k = 0; k < 3; ++k) {
        const int house = mine[static_cast<std::size_t>(k)];
        table.cells[static_cast<std::size_t>(house)][static_cast<std::size_t>(filled[house]++)] =
            static_cast<std::uint8_t>(cell);
        table.of[static_cast<std::size_t>(cell)][static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(house);
      }
    }
  }
  return table;
}();

}  // namespace ks::houses
