/*
 * Builds the per-puzzle lookup tables on first request and returns the stored ones while ready
 * stays set.
 */
#include "deductions/DerivedTables.h"

#include "shell/SolverState.h"

namespace ks {

void deriveTables(SolverState& state) {
  DerivedTables& tables = state.derived;
  // The loop below only adds cells, so sets from an earlier run must be emptied first.
  tables.cageCells.fill(CellSet{});
  for (int cell = 0; cell < kCells; ++cell) tables.cageCells[state.cageMap.cells()[cell]].add(cell);
  planInnieOutie(state.cageMap, state.cageSums, tables.innieOutie);
  tables.ready = true;
}

const DerivedTables& derivedTables(SolverState& state) {
  if (!state.derived.ready) deriveTables(state);
  return state.derived;
}

}  // namespace ks
