#pragma once
// The 27 units in the order of the cage sweep's confinement scan, and where a cage meets them. Unit 3j + k is
// column j (k = 0), row j (k = 1) or box j (k = 2, boxes in reading order), so ascending unit numbers are the
// scan order. Inside a unit the cells have positions 0..8 (rows of a column, columns of a row, reading order
// in a box).

#include <array>
#include <cstdint>

#include "core/Board.h"
#include "core/BoxWalks.h"
#include "core/CellSet.h"

namespace ks {

struct ConfinementUnits {
  std::array<CellSet, 27> cells{};
  std::array<std::array<std::uint8_t, kSide>, 27> cellAt{};  // cellIndex of each position
  std::array<std::array<int, 3>, kCells> ofCell{};
  std::array<std::array<std::uint8_t, 3>, kCells> positionIn{};  // the cell's position in each of ofCell
  constexpr ConfinementUnits() {
    for (int j = 0; j < kSide; ++j) {
      for (int i = 0; i < kSide; ++i) {
        const CellAt b = ReadingBoxes::cell(j, i);
        const int unitCells[3] = {cellIndex(j, i), cellIndex(i, j), cellIndex(b.column, b.row)};
        for (int k = 0; k < 3; ++k) {
          cells[3 * j + k].add(unitCells[k]);
          cellAt[3 * j + k][i] = static_cast<std::uint8_t>(unitCells[k]);
          ofCell[unitCells[k]][k] = 3 * j + k;
          positionIn[unitCells[k]][k] = static_cast<std::uint8_t>(i);
        }
      }
    }
  }
};

inline constexpr ConfinementUnits kConfinementUnits;

using UnitMask = std::uint32_t;  // bit u = confinement unit u

// The units that touch a cage, and in each of them the positions of the cage's cells (entries of other units
// are 0).
struct CageInUnits {
  UnitMask touching = 0;
  std::array<std::uint16_t, 27> inside{};
};

inline CageInUnits cageInUnits(CellSet cage) {
  CageInUnits in;
  cage.forEach([&](int cell) {
    for (int k = 0; k < 3; ++k) {
      const int u = kConfinementUnits.ofCell[cell][k];
      in.touching |= UnitMask{1} << u;
      in.inside[u] = static_cast<std::uint16_t>(in.inside[u] | (1u << kConfinementUnits.positionIn[cell][k]));
    }
  });
  return in;
}

}  // namespace ks
