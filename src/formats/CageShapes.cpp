/*
 * Groups cells for the cage formats: one function tests whether a cage hangs together, and
 * CellClasses merges cells pair by pair. Joins come first, then classes() collects the result;
 * lookups also rewrite parent_, so even classOf changes the object.
 */
#include "formats/CageShapes.h"

namespace ks {

bool cageIsConnected(const std::vector<int>& cells, Touch touch) {
  std::vector<Cell> cage;
  for (int cell : cells) cage.push_back(Cell::fromReadingIndex(cell));
  return connectedParts(cage, touch) <= 1;
}

CellClasses::CellClasses() {
  for (int cell = 0; cell < kModelCells; ++cell) parent_[static_cast<std::size_t>(cell)] = cell;
}

int CellClasses::classOf(int cell) {
  while (parent_[static_cast<std::size_t>(cell)] != cell) {
    // Links each visited cell to its grandparent, which shortens the path for later lookups
    // without changing any root.
    int& up = parent_[static_cast<std::size_t>(cell)];
    up = parent_[static_cast<std::size_t>(up)];
    cell = up;
  }
  return cell;
}

void CellClasses::join(int a, int b) {
  const int rootA = classOf(a);
  const int rootB = classOf(b);
  // The smaller root stays, so a class is named by its first cell in reading order.
  if (rootA < rootB) parent_[static_cast<std::size_t>(rootB)] = rootA;
  // Equal roots match neither test, so joining cells already together changes nothing.
  if (rootB < rootA) parent_[static_cast<std::size_t>(rootA)] = rootB;
}

std::vector<std::vector<int>> CellClasses::classes() {
  std::array<int, kModelCells> slot{};
  slot.fill(-1);
  std::vector<std::vector<int>> out;
  for (int cell = 0; cell < kModelCells; ++cell) {
    // Holds the output position of this root's class, -1 until its first cell appears.
    int& mine = slot[static_cast<std::size_t>(classOf(cell))];
    if (mine < 0) {
      mine = static_cast<int>(out.size());
      out.emplace_back();
    }
    out[static_cast<std::size_t>(mine)].push_back(cell);
  }
  return out;
}

}  // namespace ks
