#pragma once
// A user's own solve as it stands: the digits placed so far and the pencil marks (notes) of the other cells.
// Both tables are indexed by cellIndex(column, row); 0 means no digit placed, or no notes kept for that cell.
// A progress is whatever the user wrote: it may break the rules or disagree with the solution.

#include <array>
#include <cstdint>

#include "core/Board.h"

namespace ks {

struct Progress {
  std::array<std::uint8_t, kCells> placed{};
  std::array<DigitMask, kCells> notes{};

  bool operator==(const Progress&) const = default;
};

}  // namespace ks
