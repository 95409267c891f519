#pragma once
// A user's progress on a puzzle: the digits placed and the notes kept, per cell.

#include <array>
#include <cstdint>

#include "core/Board.h"

namespace ks {

// Indexed by cellIndex(column, row); 0 = no digit placed / no notes for that cell.
struct Progress {
  std::array<std::uint8_t, kCells> placed{};
  std::array<DigitMask, kCells> notes{};
};

}  // namespace ks
