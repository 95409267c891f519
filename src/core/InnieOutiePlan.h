#pragma once
// Innie and outie groups depend only on the cage map and the cage sums, so they are worked out once per
// puzzle and orientation; a sweep then only restricts the groups that qualify.

#include <array>
#include <cstdint>

#include "core/Puzzle.h"
#include "core/SumGroup.h"

namespace ks {

struct PlannedGroup {
  std::array<GroupCell, 8> cells{};  // in the order the sweep adds them
  std::int8_t size = 0;              // 1..8
  std::uint8_t outie = 0;            // 1 = outie form; for explanations
  std::uint16_t units = 0;           // bit u = unit u of the family's kind in the set; for explanations
  int sum = 0;
};

// The groups of one run of the families, in the order the sweep evaluates them. Only groups that lie in one
// row, column or box and have 1..8 cells are kept; the rest can never be acted on.
// Unit sets of one run of eight families: sets of 1..4 units, innie and outie form each.
inline constexpr int kUnitSetsPerRun = 2 * (9 + 36 + 84 + 126);

struct PlannedRun {
  std::array<PlannedGroup, kUnitSetsPerRun> groups{};
  int count = 0;
};

// Every run's cells are cells of the board as stored.
struct InnieOutiePlan {
  PlannedRun storedColumns;  // column families on the board as stored
  PlannedRun turnedColumns;  // column families on the board turned once: column u is the stored row 8 - u
  PlannedRun boxes;          // box families on the board as stored
};

// Works the plan out from the cage map (board as stored) and the cage sums.
void planInnieOutie(const CageMap& map, const CageSums& sums, InnieOutiePlan& plan);

}  // namespace ks
