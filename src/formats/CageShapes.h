#pragma once
// Cell groups as the formats that draw cages need them: whether a cage's cells touch, and classes of cells
// joined pairwise (cages read from borders or colours).

#include <array>
#include <vector>

#include "core/Connectivity.h"
#include "formats/PuzzleModel.h"

namespace ks {

// Every cell of the cage (reading-order cells) is reached from the first through neighbours within the cage.
bool cageIsConnected(const std::vector<int>& cells, Touch touch);

// Union-find over the 81 cells.
class CellClasses {
 public:
  CellClasses();
  void join(int a, int b);
  int classOf(int cell);
  // The classes, each in reading order, ordered by their first cell.
  std::vector<std::vector<int>> classes();

 private:
  std::array<int, kModelCells> parent_{};
};

}  // namespace ks
