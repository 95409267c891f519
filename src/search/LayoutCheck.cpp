/*
 * Groups the cells by cage number once, then goes over the groups in a separate pass for each kind
 * of problem, which is what puts the list in the order of the enum. A problem found does not end
 * the check, so one cage can be reported both as unconnected and for its sum.
 */
#include "search/LayoutCheck.h"

#include <array>

#include "core/Connectivity.h"

namespace ks {

namespace {

constexpr int kLargestCage = 9;  // distinct digits 1..9

// Cells of every cage number in reading order (row first), so that messages list them as a reader scans.
std::vector<std::vector<int>> cellsByCage(const Puzzle& puzzle) {
  // Slot 0 collects the cells in no cage, hence the one extra; a number in the map above cageCount
  // would index past the end.
  std::vector<std::vector<int>> cells(static_cast<std::size_t>(puzzle.cageCount) + 1);
  for (int row = 0; row < kSide; ++row)
    for (int column = 0; column < kSide; ++column)
      cells[puzzle.cageMap.at(column, row)].push_back(cellIndex(column, row));
  return cells;
}

// The cage's cells (cellIndex) as pieces of orthogonally touching cells.
int partsOf(const std::vector<int>& cells) {
  std::vector<Cell> cage;
  for (int cell : cells) cage.push_back(Cell::fromIndex(cell));
  return connectedParts(cage, Touch::SideBySide);
}

}  // namespace

bool isLayoutError(LayoutIssue issue) { return issue != LayoutIssue::CellsInNoCage; }

std::vector<LayoutProblem> checkLayout(const Puzzle& puzzle) {
  const std::vector<std::vector<int>> cells = cellsByCage(puzzle);
  std::vector<LayoutProblem> problems;
  // The returned reference holds only until the next add, which may move the vector's elements, so
  // callers fill in their extra fields at once.
  auto add = [&problems](LayoutIssue issue, const std::vector<int>& where, int cage) -> LayoutProblem& {
    LayoutProblem& problem = problems.emplace_back();
    problem.issue = issue;
    problem.cells = where;
    if (cage > 0) problem.cages.push_back(cage);
    return problem;
  };
  if (!cells[0].empty()) add(LayoutIssue::CellsInNoCage, cells[0], 0);
  for (int cage = 1; cage <= puzzle.cageCount; ++cage) {
    const std::vector<int>& mine = cells[static_cast<std::size_t>(cage)];
    if (mine.empty()) continue;
    if (const int parts = partsOf(mine); parts > 1) add(LayoutIssue::NotConnected, mine, cage).parts = parts;
  }
  for (int cage = 1; cage <= puzzle.cageCount; ++cage) {
    const std::vector<int>& mine = cells[static_cast<std::size_t>(cage)];
    if (static_cast<int>(mine.size()) > kLargestCage) add(LayoutIssue::TooManyCells, mine, cage);
  }
  for (int cage = 1; cage <= puzzle.cageCount; ++cage) {
    const std::vector<int>& mine = cells[static_cast<std::size_t>(cage)];
    const int size = static_cast<int>(mine.size());
    // Beyond nine cells the bounds below cross (size 10 gives least 55, most 45).
    if (size == 0 || size > kLargestCage) continue;
    // 1 + 2 + ... + size: three cells need at least 6 and make at most 3 * 16 / 2 = 24.
    const int least = size * (size + 1) / 2;
    const int most = size * (19 - size) / 2;  // 9 + 8 + ... + (10 - size)
    const int sum = puzzle.cageSums[cage];
    if (sum >= least && sum <= most) continue;
    LayoutProblem& problem = add(LayoutIssue::ImpossibleSum, mine, cage);
    problem.sum = sum;
    problem.least = least;
    problem.most = most;
  }
  std::vector<int> unused;
  for (int cage = 1; cage <= puzzle.cageCount; ++cage)
    if (cells[static_cast<std::size_t>(cage)].empty()) unused.push_back(cage);
  if (!unused.empty()) add(LayoutIssue::NumberWithoutCell, {}, 0).cages = unused;
  // Nine rows of 45 make 405, which binds the cages only when they cover the whole grid.
  if (cells[0].empty()) {
    int total = 0;
    for (int cage = 1; cage <= puzzle.cageCount; ++cage)
      if (!cells[static_cast<std::size_t>(cage)].empty()) total += puzzle.cageSums[cage];
    if (total != 405) add(LayoutIssue::TotalNot405, {}, 0).total = total;
  }
  return problems;
}

}  // namespace ks
