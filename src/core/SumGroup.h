#pragma once
// Sum arithmetic on one group of cells whose digits differ and add up to groupSum. A sweep describes the group
// in a GroupSpec of its own (addGroupCell, requireDigit) and hands it to restrictGroup, which takes nothing
// else from the solver state.

#include <array>
#include <cstdint>
#include <vector>

#include "core/Board.h"
#include "core/DeductionSink.h"

namespace ks {

struct GroupCell {
  std::int8_t column = 0;
  std::int8_t row = 0;
};

struct GroupSpec {
  std::array<GroupCell, 11> groupCells{};  // entries 1..10; entry 0 unused
  int groupSize = 0;                       // cells added, also those past the eighth that are not stored
  int groupSum = 0;
  std::array<int, 11> requiredDigits{};  // entries 1..requiredCount (a 10-cell cage may list 10)
  int requiredCount = 0;
  DigitMask keepDigits = 0;  // bit d set: digit d stays allowed in every cell of the group

  // Back to an empty group: no cells, no required or kept digits, sum 0.
  void reset();
};

// Digit d must stand in the group (it joins the required digits and is kept).
inline void requireDigit(GroupSpec& group, int d) {
  ++group.requiredCount;
  group.requiredDigits[group.requiredCount] = d;
  group.keepDigits |= digitBit(d);
}

// Appends a cell: counts it and stores it while the group has at most `stored` cells; with placedRequired its
// placed digit, if any, becomes required. Inline: the sweeps add every cell of every group they try.
inline void addGroupCell(GroupSpec& group, const CandidateCube& cube, int column, int row, bool placedRequired = true,
                         int stored = 8) {
  ++group.groupSize;
  if (group.groupSize > stored) return;
  group.groupCells[group.groupSize] = {static_cast<std::int8_t>(column), static_cast<std::int8_t>(row)};
  const int placed = cube.placed(column, row);
  if (placedRequired && placed != 0) requireDigit(group, placed);
}

// Keeps in the group's cells only the digits of the accepted sum combinations (and those flagged in
// keepDigits). Groups of more than 8 cells are left alone.
template <DeductionSink Sink>
void restrictGroup(CandidateCube& cube, const GroupSpec& group, Sink& sink);

// The sum combinations restrictGroup would accept for the group as it stands, for an explanation.
std::vector<DigitMask> acceptedCombinations(const CandidateCube& cube, const GroupSpec& group);

}  // namespace ks
