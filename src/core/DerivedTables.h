#pragma once
// Tables that depend only on the puzzle (cage map and cage sums), worked out once when it is loaded so that
// the sweeps of a solve only look them up.

#include <array>
#include <memory>

#include "core/CellSet.h"
#include "core/ConfinementUnits.h"
#include "core/HouseGroups.h"
#include "core/InnieOutiePlan.h"
#include "core/Puzzle.h"

namespace ks {

struct DerivedTables {
  std::array<CellSet, kMaxCage + 1> cageCells{};      // cells of each cage number, board as stored
  std::array<CageInUnits, kMaxCage + 1> cageUnits{};  // where each cage meets the units of the confinement scan
  InnieOutiePlan innieOutie;
  bool cageLayoutComplete = false;  // every cell has a cage and every cage 1..cageCount a sum other than 0
  // Worked out by the killer tier when it first needs them; shared by copies of the state, as they never change.
  std::shared_ptr<const std::vector<HouseGroup>> houseGroups;
};

// The innie/outie plan costs far more than the other tables; a caller that solves many layouts with the
// innie/outie switches off can leave it empty (no groups), which those solves never read.
enum class InnieOutieTables { Planned, Empty };

void deriveTables(const Puzzle& puzzle, DerivedTables& tables, InnieOutieTables innieOutie = InnieOutieTables::Planned);

}  // namespace ks
