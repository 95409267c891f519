/*
 * Tests whether a cage hangs together and gathers cells into classes. The test floods outward from
 * the first cell through neighbours, while classes grow by joining cells pairwise under a shared
 * root. Cells are numbers in reading order, from which row and column come by division and
 * remainder.
 */
#include "formats/CageShapes.h"

#include <cstdlib>

namespace ks {

namespace {

// Rows and columns are compared apart, so cells 8 and 9, consecutive but on different rows, differ
// by 1 row and 8 columns and do not touch.
bool neighbours(int a, int b, Touch touch) {
  const int rows = std::abs(a / kModelSide - b / kModelSide);
  const int columns = std::abs(a % kModelSide - b % kModelSide);
  if (touch == Touch::AlsoCorners) return rows <= 1 && columns <= 1 && a != b;
  return rows + columns == 1;
}

}  // namespace

bool cageIsConnected(const std::vector<int>& cells, Touch touch) {
  if (cells.empty()) return true;
  std::vector<bool> reached(cells.size(), false);
  std::vector<std::size_t> todo{0};
  reached[0] = true;
  std::size_t count = 1;
  while (!todo.empty()) {
    const std::size_t at = todo.back();
    todo.pop_back();
    for (std::size_t other = 0; other < cells.size(); ++other) {
      if (reached[other] || !neighbours(cells[at], cells[other], touch)) continue;
      reached[other] = true;
      ++count;
      todo.push_back(other);
    }
  }
  return count == cells.size();
}

CellClasses::CellClasses() {
  for (int cell = 0; cell < kModelCells; ++cell) parent_[static_cast<std::size_t>(cell)] = cell;
}

int CellClasses::classOf(int cell) {
  // Each step also hangs the cell on its grandparent: with 5 under 3 under 1, 5 moves directly
  // under 1, which shortens later walks.
  while (parent_[static_cast<std::size_t>(cell)] != cell) {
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
  if (rootB < rootA) parent_[static_cast<std::size_t>(rootA)] = rootB;
}

std::vector<std::vector<int>> CellClasses::classes() {
  std::array<int, kModelCells> slot{};
  slot.fill(-1);
  std::vector<std::vector<int>> out;
  // Cells ascend, so the first one met opens its class's slot and fixes both orders.
  for (int cell = 0; cell < kModelCells; ++cell) {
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
