#pragma once
// What the exact solver knows about a puzzle before it searches, worked out once per puzzle: every cage as a
// sum over distinct digits, and the sums that the houses' totals of 45 imply for other groups of cells
// (innies and outies of rows, columns, boxes and blocks of them).

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/Board.h"
#include "core/Puzzle.h"

namespace ks {

// The digits of `size` cells, ruleCells[firstCell ..], add up to `sum`; the first `positives` count positive,
// the rest negative (an innie/outie difference). When `distinct`, all cells are positive and lie in one cage or
// one house, so no digit repeats and `combinations` lists every digit set that makes the sum (none for a sum
// that no such set makes, or more than nine cells).
struct SumRule {
  int firstCell = 0;
  int size = 0;
  int positives = 0;
  int sum = 0;
  bool distinct = false;
  bool cage = false;                       // the rule of a cage (else implied by the houses' totals)
  std::array<std::uint64_t, 2> members{};  // bit c % 64 of word c / 64 set for each cell c of the rule
  std::span<const DigitMask> combinations;
};

// Groups whose digits may repeat are kept up to this size: beyond it they cost more time than they save (and
// their sums stay below 64).
inline constexpr int kMaxRepeatableCells = 5;

struct SearchModel {
  std::vector<SumRule> rules;
  std::vector<std::uint8_t> ruleCells;  // cell indices (cellIndex) of every rule, rule after rule
  // The rules a cell belongs to: cellRules[cellRuleStart[c] .. cellRuleStart[c + 1]).
  std::vector<int> cellRuleStart;
  std::vector<std::uint16_t> cellRules;
  Givens givens{};  // fixed before the search starts
};

SearchModel buildSearchModel(const Puzzle& puzzle);

}  // namespace ks
