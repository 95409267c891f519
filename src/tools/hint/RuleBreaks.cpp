/*
 * Finds where a position breaks the rules without knowing the solution. findRuleBreaks() checks
 * rows, columns and boxes for repeats, then cages for repeats and sums, then cells with nothing
 * left to hold, and returns the breaks in that order. Cage number 0 stands for no cage throughout,
 * and cell lists are put in reading order before they are used.
 */
#include "tools/hint/RuleBreaks.h"

#include <algorithm>
#include <array>

#include "core/BoxWalks.h"

namespace ks {

namespace {

// The digit a cell holds for the rules: its placed digit, else none.
int placedAt(const SolverState& state, int cell) { return state.cube.placedCells()[static_cast<std::size_t>(cell)]; }

RuleBreak brokenCells(BreakKind kind, std::vector<std::uint8_t> cells) {
  RuleBreak broken;
  broken.kind = kind;
  broken.cells = std::move(cells);
  return broken;
}

RuleBreak brokenCage(BreakKind kind, const std::vector<std::uint8_t>& cells, int cage, int sum) {
  RuleBreak broken = brokenCells(kind, cells);
  broken.cage = cage;
  broken.sum = sum;
  broken.cageCells = cells;
  return broken;
}

// One break per digit placed more than once among the cells.
void findRepeats(const SolverState& state, const std::vector<std::uint8_t>& cells, UnitRef unit, int cage,
                 std::vector<RuleBreak>& breaks) {
  // The cells come in reading order, so each digit's holders do too.
  std::array<std::vector<std::uint8_t>, 10> holders;
  // Ten slots let a digit be its own index; empty cells, with digit 0, are passed over.
  for (std::uint8_t cell : cells)
    if (const int digit = placedAt(state, cell); digit >= 1 && digit <= 9) holders[digit].push_back(cell);
  for (int digit = 1; digit <= 9; ++digit) {
    if (holders[digit].size() < 2) continue;
    // Three 7s in a row make one break with three cells, not one for each pair.
    RuleBreak found = brokenCells(BreakKind::Repeat, holders[digit]);
    found.digit = digit;
    found.unit = unit;
    found.cage = cage;
    if (cage != 0) {
      found.sum = state.cageSums[cage];
      found.cageCells = cells;
    }
    breaks.push_back(std::move(found));
  }
}

std::vector<std::uint8_t> unitCells(UnitRef unit) {
  std::vector<std::uint8_t> cells;
  for (int cell = 0; cell < kCells; ++cell)
    if (unitHoldsCell(unit, cell)) cells.push_back(static_cast<std::uint8_t>(cell));
  sortReadingOrder(cells);
  return cells;
}

// Whether the cells, from `next` on, can take distinct digits from their candidates, none of `used`, that
// make up what is left of the sum. The digits used so far fix what is left, so (next, used) is the whole
// question and `failed` remembers the ones that have no answer.
bool canReach(const std::vector<DigitMask>& candidates, std::size_t next, DigitMask used, int left,
              std::vector<std::array<bool, 1024>>& failed) {
  // Every cell has its digit, so the choice works only if nothing of the sum is left.
  if (next == candidates.size()) return left == 0;
  // Each remaining cell needs at least 1, so a sum used up too early fails.
  if (left <= 0 || failed[next][used]) return false;
  DigitMask open = static_cast<DigitMask>(candidates[next] & ~used);
  // Two cells that both allow 1 and 2 reach 3, but not 4: 1 then 2 leaves 1 over, and so does 2
  // then 1.
  for (int d = 1; d <= 9 && d <= left; ++d)
    if ((open & digitBit(d)) != 0 && canReach(candidates, next + 1, used | digitBit(d), left - d, failed)) return true;
  // Only failures need remembering, as a success ends the whole search.
  failed[next][used] = true;
  return false;
}

void findCageBreaks(const SolverState& state, std::vector<RuleBreak>& breaks) {
  for (int cage = 1; cage <= state.cageCount; ++cage) {
    std::vector<std::uint8_t> cells;
    for (int cell = 0; cell < kCells; ++cell)
      if (state.cageMap.cells()[static_cast<std::size_t>(cell)] == cage)
        cells.push_back(static_cast<std::uint8_t>(cell));
    if (cells.empty()) continue;
    sortReadingOrder(cells);
    const std::size_t before = breaks.size();
    findRepeats(state, cells, {}, cage, breaks);
    const int sum = state.cageSums[cage];
    // One finding is enough for a cage with a repeat, and a sum of 0 or less is not checked at
    // all.
    if (breaks.size() != before || sum <= 0) continue;
    int total = 0;
    bool full = true;
    std::vector<DigitMask> candidates;
    for (std::uint8_t cell : cells) {
      total += placedAt(state, cell);
      full = full && placedAt(state, cell) != 0;
      candidates.push_back(state.cube.openCells()[cell]);
    }
    // A full cage with the right total takes neither branch and is no break.
    if (full && total != sum) {
      breaks.push_back(brokenCage(BreakKind::CageSum, cells, cage, sum));
      breaks.back().total = total;
    } else if (!full) {
      // A new table for each cage, since a failure holds only for these candidates and this sum.
      std::vector<std::array<bool, 1024>> failed(candidates.size());
      if (!canReach(candidates, 0, 0, sum, failed))
        breaks.push_back(brokenCage(BreakKind::CageOutOfReach, cells, cage, sum));
    }
  }
}

}  // namespace

std::string_view breakKindName(BreakKind kind) {
  switch (kind) {
    case BreakKind::Repeat: return "repeat";
    case BreakKind::CageSum: return "cage-sum";
    case BreakKind::CageOutOfReach: return "cage-out-of-reach";
    case BreakKind::NoCandidate: return "no-candidate";
  }
  return {};
}

void sortReadingOrder(std::vector<std::uint8_t>& cells) {
  std::sort(cells.begin(), cells.end(), [](std::uint8_t a, std::uint8_t b) {
    // Indexes run down the columns, so a % kSide is the row and a / kSide the column. With a side
    // of 9, cell 9 (row 0, column 1) gets key 1 and cell 1 (row 1, column 0) gets key 9, so cell 9
    // comes first.
    return (a % kSide) * kSide + a / kSide < (b % kSide) * kSide + b / kSide;
  });
}

std::vector<RuleBreak> findRuleBreaks(const SolverState& state) {
  std::vector<RuleBreak> breaks;
  for (UnitKind kind : {UnitKind::Row, UnitKind::Column, UnitKind::Box})
    for (int index = 0; index < kSide; ++index) {
      const UnitRef unit{kind, static_cast<std::int8_t>(index)};
      // Two equal digits that share both a row and a box are reported once for each.
      findRepeats(state, unitCells(unit), unit, 0, breaks);
    }
  findCageBreaks(state, breaks);
  std::vector<std::uint8_t> empty;
  // Collected first and sorted afterwards, because this loop goes down the columns; each cell then
  // gets a break of its own.
  for (int cell = 0; cell < kCells; ++cell)
    if (placedAt(state, cell) == 0 && state.cube.openCells()[static_cast<std::size_t>(cell)] == 0)
      empty.push_back(static_cast<std::uint8_t>(cell));
  sortReadingOrder(empty);
  for (std::uint8_t cell : empty) breaks.push_back(brokenCells(BreakKind::NoCandidate, {cell}));
  return breaks;
}

}  // namespace ks
