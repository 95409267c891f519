#pragma once
// Tables that depend only on the puzzle (cage map and cage sums), worked out once when it is loaded so that
// the sweeps of a solve only look them up.

#include <array>

#include "core/CellSet.h"
#include "core/InnieOutiePlan.h"
#include "core/Puzzle.h"

namespace ks {

struct DerivedTables {
  std::array<CellSet, kMaxCage + 1> cageCells{};  // cells of each cage number, board as stored
  InnieOutiePlan innieOutie;
};

void deriveTables(const Puzzle& puzzle, DerivedTables& tables);

}  // namespace ks
