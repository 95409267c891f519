#pragma once
// Naked and hidden subsets written out flag by flag, loop by loop, in the plainest form of the rules: every set
// of members in lexicographic order, each member tested by its unit's stale tally when its loop reaches it, the
// union counted digit by digit (or cell by cell) with its early stop. The sweeps under test find the same sets
// with masks and cut-offs; on any board both must end alike.

#include <array>

#include "core/SolverState.h"

namespace ks::test {

struct LiteralCell {
  int column;
  int row;
};

// Column units 0..8, then boxes numbered down each box-column with their cells in reading order.
inline LiteralCell literalUnitCell(int unit, int position) {
  if (unit < 9) return {unit, position};
  const int box = unit - 9;
  return {3 * (box / 3) + position % 3, 3 * (box % 3) + position / 3};
}

inline bool literalMayJoin(int tally, int k) { return k == 2 ? tally == 2 : tally >= 2 && tally <= k; }

// Calls trySet(members) for every ascending choice of k members out of first..first + 8 whose members all
// pass mayJoin, testing each member when its own loop reaches it.
template <typename MayJoin, typename TrySet>
void literalChooseSets(int k, int first, int level, int from, std::array<int, 9>& members, MayJoin& mayJoin,
                       TrySet& trySet) {
  const int last = first + 8 - (k - 1 - level);
  for (int m = from; m <= last; ++m) {
    if (!mayJoin(m)) continue;
    members[level] = m;
    if (level + 1 == k)
      trySet(members);
    else
      literalChooseSets(k, first, level + 1, m + 1, members, mayJoin, trySet);
  }
}

inline bool literalIsMember(const std::array<int, 9>& members, int k, int value) {
  for (int i = 0; i < k; ++i)
    if (members[i] == value) return true;
  return false;
}

inline void literalNakedSubsetSweep(SolverState& state, int k) {
  CandidateCube& cube = state.cube;
  for (int unit = 0; unit < 18; ++unit) {
    auto open = [&](int p, int d) {
      const LiteralCell c = literalUnitCell(unit, p);
      return cube.isOpen(c.column, c.row, d);
    };
    std::array<int, 9> cellTally{};
    for (int p = 0; p < 9; ++p)
      for (int d = 1; d <= 9; ++d) cellTally[p] += open(p, d) ? 1 : 0;
    auto mayJoin = [&](int p) { return literalMayJoin(cellTally[p], k); };
    auto trySet = [&](const std::array<int, 9>& members) {
      std::array<bool, 10> unionMarks{};
      int unionSize = 0;
      for (int d = 1; d <= 9 && unionSize <= k; ++d) {
        for (int i = 0; i < k; ++i) {
          if (open(members[i], d)) {
            unionMarks[d] = true;
            ++unionSize;
            break;
          }
        }
      }
      if (unionSize != k) return;
      for (int d = 1; d <= 9; ++d) {
        if (!unionMarks[d]) continue;
        for (int q = 0; q < 9; ++q) {
          if (literalIsMember(members, k, q)) continue;
          const LiteralCell c = literalUnitCell(unit, q);
          cube.remove(c.column, c.row, d);
        }
      }
    };
    std::array<int, 9> members{};
    literalChooseSets(k, 0, 0, 0, members, mayJoin, trySet);
  }
}

inline void literalHiddenSubsetSweep(SolverState& state, int k) {
  CandidateCube& cube = state.cube;
  for (int unit = 0; unit < 18; ++unit) {
    auto open = [&](int p, int d) {
      const LiteralCell c = literalUnitCell(unit, p);
      return cube.isOpen(c.column, c.row, d);
    };
    std::array<int, 10> digitTally{};
    for (int d = 1; d <= 9; ++d)
      for (int p = 0; p < 9; ++p) digitTally[d] += open(p, d) ? 1 : 0;
    auto mayJoin = [&](int d) { return literalMayJoin(digitTally[d], k); };
    auto trySet = [&](const std::array<int, 9>& members) {
      std::array<bool, 9> unionMarks{};
      int unionSize = 0;
      for (int p = 0; p < 9 && unionSize <= k; ++p) {
        for (int i = 0; i < k; ++i) {
          if (open(p, members[i])) {
            unionMarks[p] = true;
            ++unionSize;
            break;
          }
        }
      }
      if (unionSize != k) return;
      if (k > 2) {
        for (int p = 0; p < 9; ++p) {
          if (!unionMarks[p]) continue;
          int held = 0;
          for (int i = 0; i < k; ++i) held += open(p, members[i]) ? 1 : 0;
          if (held == 1) return;
        }
      }
      for (int p = 0; p < 9; ++p) {
        if (!unionMarks[p]) continue;
        for (int e = 1; e <= 9; ++e) {
          if (literalIsMember(members, k, e)) continue;
          const LiteralCell c = literalUnitCell(unit, p);
          cube.remove(c.column, c.row, e);
        }
      }
    };
    std::array<int, 9> members{};
    literalChooseSets(k, 1, 0, 1, members, mayJoin, trySet);
  }
}

}  // namespace ks::test
