#pragma once
// What is wrong with a puzzle's cage layout before any search: cells in no cage (allowed, but worth saying),
// cages that are not orthogonally connected, cages of more than nine cells, sums that no set of that many
// distinct digits makes, cage numbers that no cell carries, and a total other than 405 when every cell is in
// a cage. Pure: the words are the caller's.

#include <vector>

#include "core/Puzzle.h"

namespace ks {

enum class LayoutIssue {
  CellsInNoCage,      // cells: every such cell
  NotConnected,       // cages: the cage; cells: its cells; parts: how many pieces
  TooManyCells,       // cages: the cage; cells: its cells
  ImpossibleSum,      // cages: the cage; cells: its cells; sum, least and most possible
  NumberWithoutCell,  // cages: the number
  TotalNot405,        // total: the sum of all cage sums
};

struct LayoutProblem {
  LayoutIssue issue = LayoutIssue::CellsInNoCage;
  std::vector<int> cells;  // cellIndex, in reading order (row first)
  std::vector<int> cages;
  int parts = 0;
  int sum = 0;
  int least = 0;
  int most = 0;
  int total = 0;
};

// Only CellsInNoCage is allowed in a sound puzzle; every other issue is an error of the layout.
bool isLayoutError(LayoutIssue issue);

// In the order of the enum, cages in ascending order within each.
std::vector<LayoutProblem> checkLayout(const Puzzle& puzzle);

}  // namespace ks
