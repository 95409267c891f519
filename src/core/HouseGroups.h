#pragma once
// Groups of cells with a known sum that the rule of 45 gives: any set of houses that do not overlap (rows and
// boxes of other bands, or columns and boxes of other stacks, one kind alone included) holds 45 per house. The
// cages that lie inside such a region, cross it or stick out of it then fix a signed sum:
//
//   innies   the region's cells whose cage sticks out:        sum = 45k - cages inside
//   outies   the cells outside of the cages that touch it:    sum = cages touching - 45k
//   mixed    the region's cells outside the cages at least half inside, minus those cages' cells outside:
//            plus - minus = 45k - those cages
//   less a nine-cell cage crossing the region's edge (a house too): the region's cells outside it, less the
//            cages wholly among them, minus the cage's cells outside the region = 45(k - 1) - those cages
//
// Worked out once per puzzle, on first use by the killer tier (the solve of the fourteen never asks for them,
// so it allocates nothing), from the cage map alone, so they hold whatever the board holds; a user of a group
// leaves out its placed cells.

#include <array>
#include <cstdint>
#include <vector>

#include "core/CellSet.h"
#include "core/Puzzle.h"

namespace ks {

inline constexpr int kMaxHouseGroupCells = 12;

struct HouseGroup {
  CellSet plus;   // cells counted with +1
  CellSet minus;  // cells counted with -1
  int sum = 0;    // sum over plus minus sum over minus
  std::uint8_t size = 0;
  bool narrow = false;  // from one to four houses of one kind, as the innie/outie sweep takes them
  // The cells as a list, the plus ones first, each kind in ascending order, and for each the others it must
  // differ from (a shared column, row, box or cage; bit j for cells[j]): a sweep over thousands of groups
  // then reads them instead of working them out.
  std::uint8_t plusCount = 0;
  std::array<std::uint8_t, kMaxHouseGroupCells> cells{};
  std::array<std::uint16_t, kMaxHouseGroupCells> differ{};
};

// Each set of cells once, sorted; none when some cell has no cage or some cage no sum.
std::vector<HouseGroup> deriveHouseGroups(const Puzzle& puzzle);

// The nine cells of column, row or box k (boxes in reading order), as a set.
CellSet columnCells(int k);
CellSet rowCells(int k);
CellSet boxCells(int k);

}  // namespace ks
