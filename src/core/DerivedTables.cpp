/*
 * Rebuilds the per-puzzle lookup tables in place, the cage cells first because the unit table is
 * computed from them.
 */
#include "core/DerivedTables.h"

namespace ks {

namespace {

bool isCageLayoutComplete(const Puzzle& puzzle) {
  for (std::uint8_t cage : puzzle.cageMap.cells())
    if (cage == 0) return false;
  for (int c = 1; c <= puzzle.cageCount; ++c)
    if (puzzle.cageSums[c] == 0) return false;
  return true;
}

}  // namespace

void deriveTables(const Puzzle& puzzle, DerivedTables& tables, InnieOutieTables innieOutie) {
  // Adding a cell only sets its bit, so cells of a previously loaded puzzle would linger without
  // this.
  tables.cageCells.fill(CellSet{});
  for (int cell = 0; cell < kCells; ++cell) tables.cageCells[puzzle.cageMap.cells()[cell]].add(cell);
  for (int c = 0; c <= kMaxCage; ++c) tables.cageUnits[c] = cageInUnits(tables.cageCells[c]);
  if (innieOutie == InnieOutieTables::Planned) {
    planInnieOutie(puzzle.cageMap, puzzle.cageSums, tables.innieOutie);
  } else {
    tables.innieOutie.storedColumns.count = tables.innieOutie.turnedColumns.count = tables.innieOutie.boxes.count = 0;
  }
  tables.cageLayoutComplete = isCageLayoutComplete(puzzle);
  // Groups cached for an earlier puzzle must not be reused; copies of the state keep their own
  // reference.
  tables.houseGroups.reset();
}

}  // namespace ks
