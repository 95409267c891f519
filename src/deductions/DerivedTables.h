#pragma once
// Tables that depend only on the cage map and the cage sums, worked out once per puzzle so that the sweeps
// of a solve only look them up.

#include <array>

#include "deductions/CellSet.h"
#include "deductions/InnieOutiePlan.h"

namespace ks {

struct SolverState;

struct DerivedTables {
  bool ready = false;
  std::array<CellSet, 100> cageCells{};  // cells of each cage number, board as stored
  InnieOutiePlan innieOutie;
};

// Works the tables out from state.cageMap and state.cageSums (board as stored).
void deriveTables(SolverState& state);

// The tables, worked out first if the puzzle has none yet.
const DerivedTables& derivedTables(SolverState& state);

}  // namespace ks
