#pragma once
// What in a user's position breaks the rules outright, whatever the solution: a digit twice in a house or a
// cage, a full cage whose digits miss its sum, a cage whose candidates can no longer make its sum, a cell
// without a candidate.

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/DeductionRecord.h"
#include "core/SolverState.h"

namespace ks {

enum class BreakKind { Repeat, CageSum, CageOutOfReach, NoCandidate };

struct RuleBreak {
  BreakKind kind = BreakKind::Repeat;
  std::vector<std::uint8_t> cells;      // cellIndex, in reading order
  int digit = 0;                        // the repeated digit
  UnitRef unit;                         // the house a digit repeats in; none for a cage
  int cage = 0;                         // the cage, for a repeat in a cage and the two sum breaks
  std::vector<std::uint8_t> cageCells;  // that cage's cells, in reading order
  int sum = 0;                          // that cage's sum
  int total = 0;                        // what the digits of a full cage add up to
};

// "repeat", "cage-sum", "cage-out-of-reach", "no-candidate".
std::string_view breakKindName(BreakKind kind);

// Every break of the position, houses (rows, columns, boxes) first, then cages, then cells.
std::vector<RuleBreak> findRuleBreaks(const SolverState& state);

// Cells in the reading order people list them in (row by row), for any list of cellIndex values.
void sortReadingOrder(std::vector<std::uint8_t>& cells);

}  // namespace ks
