/*
 * Serves as the yardstick for the sweeps: every sweep here changes the given state's cube in
 * place, and removals made for one box, column or set of columns are seen by the next. The
 * box/line sweeps boil a box or column down to one code per digit, the X-wing recounts columns as
 * it pairs them, and the fish picks its columns recursively. Changing the order of boxes or
 * columns, or the moment a count is taken, can change the expected boards.
 */
#pragma once
// The box/line interactions and the fish written out flag by flag in the plainest form of their rules (segment
// tallies and codes, first and second rows of a column, every set of columns in lexicographic order with the
// digit's stale column tally). The sweeps under test use masks and cut-offs; on any board both must end alike.

#include <array>

#include "core/SolverState.h"

namespace ks::test {

inline int literalFlag(const CandidateCube& cube, int x, int y, int d) { return cube.isOpen(x, y, d) ? 1 : 0; }

// Adds 2m + 1 to the code of every digit seen in segment m, then starts the next segment's tally.
inline void literalCloseSegment(std::array<int, 10>& segmentTally, std::array<int, 10>& segmentCode, int m) {
  for (int d = 1; d <= 9; ++d)
    if (segmentTally[d] != 0) segmentCode[d] += 2 * m + 1;
  // Without the reset a digit seen in segment 0 would count as seen in segments 1 and 2 too.
  segmentTally.fill(0);
}

inline void literalPointingSweep(SolverState& state) {
  CandidateCube& cube = state.cube;
  for (int box = 0; box < 9; ++box) {
    std::array<int, 10> segmentTally{};
    std::array<int, 10> segmentCode{};
    for (int i = 0; i < 9; ++i) {
      const int x = 3 * (box / 3) + i / 3;
      const int y = 3 * (box % 3) + i % 3;
      for (int d = 1; d <= 9; ++d) segmentTally[d] += literalFlag(cube, x, y, d);
      if (i % 3 == 2) literalCloseSegment(segmentTally, segmentCode, i / 3);
    }
    for (int d = 1; d <= 9; ++d) {
      const int code = segmentCode[d];
      // One segment alone gives 1, 3 or 5; two give 4, 6 or 8, all three give 9 and none gives 0,
      // so these codes mean exactly one segment.
      if (code != 1 && code != 3 && code != 5) continue;
      // Boxes are numbered down each stack: box 5 covers columns 3..5 and rows 6..8, so code 3
      // means column 4, which is then cleared in rows 0..5.
      const int x = 3 * (box / 3) + (code - 1) / 2;
      for (int y = 0; y < 9; ++y)
        if (y / 3 != box % 3) cube.remove(x, y, d);
    }
  }
}

inline void literalClaimingSweep(SolverState& state) {
  CandidateCube& cube = state.cube;
  for (int x = 0; x < 9; ++x) {
    std::array<int, 10> segmentTally{};
    std::array<int, 10> segmentCode{};
    for (int y = 0; y < 9; ++y) {
      for (int d = 1; d <= 9; ++d) segmentTally[d] += literalFlag(cube, x, y, d);
      if (y % 3 == 2) literalCloseSegment(segmentTally, segmentCode, y / 3);
    }
    for (int d = 1; d <= 9; ++d) {
      const int code = segmentCode[d];
      if (code != 1 && code != 3 && code != 5) continue;
      const int m = (code - 1) / 2;
      for (int i = 0; i < 9; ++i) {
        const int cx = 3 * (x / 3) + i / 3;
        const int cy = 3 * m + i % 3;
        // The claiming column keeps its places; only its two neighbours in the box lose the digit.
        if (cx != x) cube.remove(cx, cy, d);
      }
    }
  }
}

// The two lowest open rows, -1 where there is none; `count` runs on past two, so a pair needs
// count == 2.
struct LiteralPairRows {
  int first = -1;
  int second = -1;
  int count = 0;
};

inline LiteralPairRows literalOpenRows(const CandidateCube& cube, int x, int d) {
  LiteralPairRows rows;
  for (int y = 0; y < 9; ++y) {
    if (!cube.isOpen(x, y, d)) continue;
    if (rows.count == 0) rows.first = y;
    if (rows.count == 1) rows.second = y;
    ++rows.count;
  }
  return rows;
}

inline void literalXWingSweep(SolverState& state) {
  CandidateCube& cube = state.cube;
  for (int d = 1; d <= 9; ++d) {
    for (int x1 = 0; x1 <= 7; ++x1) {
      // Stays valid while x2 advances, since a wing never removes from x1 itself; the second
      // column is read afresh for each pair.
      const LiteralPairRows one = literalOpenRows(cube, x1, d);
      if (one.count != 2) continue;
      for (int x2 = x1 + 1; x2 <= 8; ++x2) {
        const LiteralPairRows two = literalOpenRows(cube, x2, d);
        if (two.count != 2 || two.first != one.first || two.second != one.second) continue;
        for (int x = 0; x < 9; ++x) {
          if (x == x1 || x == x2) continue;
          cube.remove(x, one.first, d);
          cube.remove(x, one.second, d);
        }
      }
    }
  }
}

inline void literalFishLevel(CandidateCube& cube, int d, int k, const std::array<int, 9>& columnTally, int level,
                             int from, std::array<int, 9>& columns) {
  // Leaves enough columns for the levels still to fill: with k = 3, level 0 stops at column 6.
  for (int x = from; x <= 8 - (k - 1 - level); ++x) {
    if (columnTally[x] < 2 || columnTally[x] > k) continue;
    columns[level] = x;
    if (level + 1 < k) {
      literalFishLevel(cube, d, k, columnTally, level + 1, x + 1, columns);
      continue;
    }
    std::array<bool, 9> coverRows{};
    int coverCount = 0;
    // Reads the live flags, unlike the tally, and counts a row once however many chosen columns
    // are open there. It gives up at k + 1 rows, when the set can no longer be a fish.
    for (int y = 0; y < 9 && coverCount <= k; ++y) {
      for (int i = 0; i < k; ++i) {
        if (cube.isOpen(columns[i], y, d)) {
          coverRows[y] = true;
          ++coverCount;
          break;
        }
      }
    }
    if (coverCount != k) continue;
    for (int y = 0; y < 9; ++y) {
      if (!coverRows[y]) continue;
      for (int cx = 0; cx < 9; ++cx) {
        bool inFish = false;
        for (int i = 0; i < k; ++i) inFish = inFish || columns[i] == cx;
        if (!inFish) cube.remove(cx, y, d);
      }
    }
  }
}

inline void literalFishSweep(SolverState& state, int k) {
  CandidateCube& cube = state.cube;
  for (int d = 1; d <= 9; ++d) {
    // Taken once per digit, before any removal: for k = 3 a column starting with five places stays
    // out even if a fish cuts it to two.
    std::array<int, 9> columnTally{};
    for (int x = 0; x < 9; ++x)
      for (int y = 0; y < 9; ++y) columnTally[x] += literalFlag(cube, x, y, d);
    std::array<int, 9> columns{};
    literalFishLevel(cube, d, k, columnTally, 0, 0, columns);
  }
}

}  // namespace ks::test
