/*
 * Counts the pieces with a stack-based flood fill: each listed cell not yet seen starts a new
 * piece, and everything reachable from it is marked before the next start.
 */
#include "core/Connectivity.h"

#include <array>

namespace ks {

int connectedParts(std::span<const Cell> cells, Touch touch) {
  std::array<bool, kCells> member{};
  for (const Cell& cell : cells) member[static_cast<std::size_t>(cell.readingIndex())] = true;
  std::array<bool, kCells> seen{};
  std::array<Cell, kCells> pending{};
  int parts = 0;
  for (const Cell& start : cells) {
    if (seen[static_cast<std::size_t>(start.readingIndex())]) continue;
    ++parts;
    int count = 0;
    pending[count++] = start;
    seen[static_cast<std::size_t>(start.readingIndex())] = true;
    while (count > 0) {
      const Cell at = pending[--count];
      for (int dc = -1; dc <= 1; ++dc)
        for (int dr = -1; dr <= 1; ++dr) {
          // The equality holds for the centre and the four diagonals; the centre is skipped either
          // way, the diagonals only for SideBySide.
          if ((dc == 0) == (dr == 0) && (touch == Touch::SideBySide || (dc == 0 && dr == 0))) continue;
          const Cell next{at.column + dc, at.row + dr};
          if (next.column < 0 || next.column >= kSide || next.row < 0 || next.row >= kSide) continue;
          const auto index = static_cast<std::size_t>(next.readingIndex());
          if (!member[index] || seen[index]) continue;
          // Marked when pushed, not when popped, so a cell enters pending at most once and its 81
          // slots suffice.
          seen[index] = true;
          pending[count++] = next;
        }
    }
  }
  return parts;
}

}  // namespace ks
