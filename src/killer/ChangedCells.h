#pragma once
// The cells a board has changed since an earlier one of the same solve on which a sweep found nothing: a group
// none of whose cells changed holds what it held there, so the sweep would find nothing in it again and can
// pass it by. Boards only lose digits during a solve, so "changed" means "lost a digit or got placed".

#include "core/Board.h"
#include "core/CellSet.h"
#include "core/HouseGroups.h"

namespace ks {

inline CellSet cellsThatDiffer(const CandidateCube& a, const CandidateCube& b) {
  CellSet cells;
  for (int c = 0; c < kCells; ++c)
    if (a.openCells()[c] != b.openCells()[c] || a.placedCells()[c] != b.placedCells()[c]) cells.add(c);
  return cells;
}

inline bool meets(const HouseGroup& group, CellSet cells) {
  return !(group.plus & cells).empty() || !(group.minus & cells).empty();
}

// After a deduction in the group its cells have changed too.
inline void addGroupCells(CellSet& cells, const HouseGroup& group) {
  cells.low |= group.plus.low | group.minus.low;
  cells.high |= group.plus.high | group.minus.high;
}

}  // namespace ks
