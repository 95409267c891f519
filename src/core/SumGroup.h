#pragma once
// The working record of sum arithmetic: a group of cells whose digits differ and add up to groupSum.
// Callers reset it, fill it (addGroupCell, or directly), then call restrictGroup once.

#include <array>
#include <cstdint>

namespace ks {

struct SolverState;

struct GroupCell {
  std::int8_t column = 0;
  std::int8_t row = 0;
};

struct SumGroup {
  std::array<GroupCell, 11> groupCells{};  // entries 1..10; entry 0 unused
  int groupSize = 0;                       // cells added, also those past the eighth that are not stored
  int groupSum = 0;
  std::array<int, 11> requiredDigits{};  // entries 1..requiredCount (a 10-cell cage may list 10)
  int requiredCount = 0;
  std::array<std::uint8_t, 10> keepDigits{};  // 1 = digit stays allowed in every cell of the group

  // Back to an empty group: no cells, no required or kept digits, sum 0.
  void reset();
};

// Appends a cell: counts it, stores it while the group has at most 8 cells and records its
// placed digit as required.
void addGroupCell(SolverState& state, int column, int row);

// Keeps in the group's cells only the digits of the accepted sum combinations (and those flagged in
// keepDigits beforehand).
void restrictGroup(SolverState& state);

}  // namespace ks
