#pragma once

#include <array>

#include "core/Board.h"

namespace ks {

// Turns a 9 x 9 table indexed by cellIndex a quarter turn clockwise in place, in rings of four cells:
// the new cell (column, row) is the old cell (row, 8 - column); the centre stays.
template <typename T>
void turnCells(std::array<T, kCells>& cells) {
  for (int a = 0; a <= 4; ++a) {
    for (int b = 0; b <= 3; ++b) {
      T& p = cells[cellIndex(a, b)];
      T& q = cells[cellIndex(b, 8 - a)];
      T& r = cells[cellIndex(8 - a, 8 - b)];
      T& s = cells[cellIndex(8 - b, a)];
      T saved = p;
      p = q;
      q = r;
      r = s;
      s = saved;
    }
  }
}

// The same rings turned the other way: a quarter turn counter-clockwise, the new cell (x, y) is the old cell
// (8 - y, x). One of these is three clockwise turns.
template <typename T>
void turnCellsBack(std::array<T, kCells>& cells) {
  for (int a = 0; a <= 4; ++a) {
    for (int b = 0; b <= 3; ++b) {
      T& p = cells[cellIndex(a, b)];
      T& q = cells[cellIndex(b, 8 - a)];
      T& r = cells[cellIndex(8 - a, 8 - b)];
      T& s = cells[cellIndex(8 - b, a)];
      T saved = s;
      s = r;
      r = q;
      q = p;
      p = saved;
    }
  }
}

}  // namespace ks
