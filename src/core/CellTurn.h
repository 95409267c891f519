#pragma once

#include <array>
#include <cstdint>

#include "core/Board.h"

namespace ks {

// Where each cell of a turned table comes from: cell (column, row) of a quarter turn clockwise is the old cell
// (row, 8 - column); of a quarter turn counter-clockwise, the old cell (8 - row, column).
struct TurnSources {
  std::array<std::uint8_t, kCells> clockwise{};
  std::array<std::uint8_t, kCells> back{};
  constexpr TurnSources() {
    for (int column = 0; column < kSide; ++column)
      for (int row = 0; row < kSide; ++row) {
        clockwise[cellIndex(column, row)] = static_cast<std::uint8_t>(cellIndex(row, kSide - 1 - column));
        back[cellIndex(column, row)] = static_cast<std::uint8_t>(cellIndex(kSide - 1 - row, column));
      }
  }
};
inline constexpr TurnSources kTurnSources{};

// Copies the table and reads every cell back from its source: one load and one store per cell, with no
// chain of swaps between them.
template <typename T>
void moveCells(std::array<T, kCells>& cells, const std::array<std::uint8_t, kCells>& source) {
  const std::array<T, kCells> old = cells;
  for (int cell = 0; cell < kCells; ++cell) cells[cell] = old[source[cell]];
}

// Turns a 9 x 9 table indexed by cellIndex a quarter turn clockwise: the new cell (column, row) is the old cell
// (row, 8 - column); the centre stays.
template <typename T>
void turnCells(std::array<T, kCells>& cells) {
  moveCells(cells, kTurnSources.clockwise);
}

// A quarter turn counter-clockwise: the new cell (x, y) is the old cell (8 - y, x). One of these is three
// clockwise turns.
template <typename T>
void turnCellsBack(std::array<T, kCells>& cells) {
  moveCells(cells, kTurnSources.back);
}

}  // namespace ks
