#include "core/DerivedTables.h"

namespace ks {

void deriveTables(const Puzzle& puzzle, DerivedTables& tables) {
  tables.cageCells.fill(CellSet{});
  for (int cell = 0; cell < kCells; ++cell) tables.cageCells[puzzle.cageMap.cells()[cell]].add(cell);
  for (int c = 0; c <= kMaxCage; ++c) tables.cageUnits[c] = cageInUnits(tables.cageCells[c]);
  planInnieOutie(puzzle.cageMap, puzzle.cageSums, tables.innieOutie);
}

}  // namespace ks
