/*
 * Looks for a reason that a puzzle cannot be solved, from the cheapest check to the dearest, and
 * returns the first one found as a sentence. Equal givens in a house or cage come first, then
 * givens that do not fit a cage sum, then a run of the solving techniques. Each check returns an
 * empty string when it finds nothing, which hands control to the next one. An empty result from
 * the last check is therefore no proof that a solution exists.
 */
#include "tools/check/NoSolutionReason.h"

#include <array>
#include <memory>
#include <vector>

#include "core/BoxWalks.h"
#include "core/Cell.h"
#include "explain/CellNames.h"
#include "explain/ExplanationText.h"
#include "explain/SolveExplanation.h"

namespace ks {

namespace {

// The cells of one house or cage, and how the message names it.
struct Group {
  std::string name;
  std::vector<int> cells;  // cellIndex
};

// The order of the groups decides which clash is reported first: row, column and box for each k,
// then the cages by number.
std::vector<Group> housesAndCages(const Puzzle& puzzle) {
  std::vector<Group> groups;
  for (int k = 0; k < kSide; ++k) {
    Group row{"row " + std::to_string(k + 1), {}}, column{"column " + std::to_string(k + 1), {}},
        box{"box " + std::to_string(k + 1), {}};
    for (int p = 0; p < kSide; ++p) {
      row.cells.push_back(cellIndex(p, k));
      column.cells.push_back(cellIndex(k, p));
      const CellAt c = ReadingBoxes::cell(k, p);
      box.cells.push_back(cellIndex(c.column, c.row));
    }
    groups.push_back(std::move(row));
    groups.push_back(std::move(column));
    groups.push_back(std::move(box));
  }
  std::vector<Group> cages(static_cast<std::size_t>(puzzle.cageCount));
  // Cage n sits at index n - 1. Walking row by row leaves the cells of a cage in reading order, so
  // its front cell is the one that names it.
  for (int row = 0; row < kSide; ++row)
    for (int column = 0; column < kSide; ++column)
      if (const int cage = puzzle.cageMap.at(column, row); cage > 0 && cage <= puzzle.cageCount)
        cages[static_cast<std::size_t>(cage - 1)].cells.push_back(cellIndex(column, row));
  for (std::size_t c = 0; c < cages.size(); ++c) {
    // A cage number that no cell carries has no front cell to take a name from.
    if (cages[c].cells.empty()) continue;
    cages[c].name = "the cage of " + Cell::fromIndex(cages[c].cells.front()).name();
    groups.push_back(std::move(cages[c]));
  }
  return groups;
}

std::string givensClash(const Puzzle& puzzle) {
  for (const Group& group : housesAndCages(puzzle)) {
    std::array<int, 10> firstCell{};
    // Marks a digit as not seen yet with -1, because 0 is a real cell index.
    firstCell.fill(-1);
    for (int cell : group.cells) {
      const int digit = puzzle.givens[static_cast<std::size_t>(cell)];
      if (digit == 0) continue;
      int& first = firstCell[static_cast<std::size_t>(digit)];
      if (first >= 0)
        return "two givens of " + std::to_string(digit) + " in " + group.name + " (" + Cell::fromIndex(first).name() +
               " " + Cell::fromIndex(cell).name() + ")";
      first = cell;
    }
  }
  return {};
}

// Adds up the givens and counts the empty cells of each cage in one pass, then compares the totals
// with the cage sums. Slot 0 stays unused, as cells outside a cage are skipped.
std::string givensOverrunASum(const Puzzle& puzzle) {
  std::array<int, kMaxCage + 1> given{}, open{};
  for (int cell = 0; cell < kCells; ++cell) {
    const int cage = puzzle.cageMap.cells()[static_cast<std::size_t>(cell)];
    if (cage == 0 || cage > puzzle.cageCount) continue;
    given[static_cast<std::size_t>(cage)] += puzzle.givens[static_cast<std::size_t>(cell)];
    open[static_cast<std::size_t>(cage)] += puzzle.givens[static_cast<std::size_t>(cell)] == 0 ? 1 : 0;
  }
  for (int cage = 1; cage <= puzzle.cageCount; ++cage) {
    const int sum = puzzle.cageSums[static_cast<std::size_t>(cage)];
    const int mine = given[static_cast<std::size_t>(cage)];
    if (mine == 0) continue;
    // A full cage must meet its sum exactly. With a cell still empty the givens must stay below
    // it, since that cell needs at least 1: givens 9 and 6 in a three-cell cage of sum 15 leave 0
    // and are reported.
    const bool over = open[static_cast<std::size_t>(cage)] == 0 ? mine != sum : mine >= sum;
    if (!over) continue;
    // Searches in reading order so that the cage is named by the same cell as in housesAndCages.
    for (int reading = 0; reading < kCells; ++reading)
      if (const int cell = Cell::fromReadingIndex(reading).index();
          puzzle.cageMap.cells()[static_cast<std::size_t>(cell)] == cage)
        return "the givens of the cage of " + Cell::fromIndex(cell).name() + " add up to " + std::to_string(mine) +
               (open[static_cast<std::size_t>(cage)] == 0 ? ", not to its sum " : ", leaving nothing of its sum ") +
               std::to_string(sum);
  }
  return {};
}

// The fourteen techniques from the start: the first contradiction they reach and what made it.
std::string techniquesContradiction(const Puzzle& puzzle) {
  auto state = std::make_unique<SolverState>();
  setPuzzle(*state, puzzle);
  const SolveExplanation explanation = explainSolve(*state, 1);
  if (!explanation.contradiction) return {};
  const Contradiction& c = *explanation.contradiction;
  // A cell index of 0 or more means a cell ran out of digits; otherwise the digit and the unit
  // describe the contradiction.
  std::string out = c.cell >= 0 ? Cell::fromIndex(c.cell).name() + " has no digit left"
                                : "digit " + std::to_string(c.digit) + " has no place left in " + unitName(c.unit);
  // lastRecord is an index into records. Without one the sentence ends after the contradiction
  // itself.
  if (explanation.lastRecord) out += " after " + recordText(explanation.records[*explanation.lastRecord]);
  return out;
}

}  // namespace

std::string whyNoSolution(const Puzzle& puzzle) {
  if (std::string clash = givensClash(puzzle); !clash.empty()) return clash;
  if (std::string overrun = givensOverrunASum(puzzle); !overrun.empty()) return overrun;
  return techniquesContradiction(puzzle);
}

}  // namespace ks
