#pragma once
// The working record of sum arithmetic: a group of cells whose digits differ and add up to groupSum.
// Callers reset it, fill it (addGroupCell, or directly), then call restrictGroup once.

#include <array>
#include <cstdint>
#include <vector>

#include "core/Board.h"
#include "core/DeductionSink.h"

namespace ks {

// Each XReporting below is X reporting every deduction to the log of an explained solve; its NoRecords
// overload is X itself, so code written over both sinks costs nothing in the plain solve.
class DeductionLog;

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
  DigitMask keepDigits = 0;  // bit d set: digit d stays allowed in every cell of the group

  // Back to an empty group: no cells, no required or kept digits, sum 0.
  void reset();
};

// Appends a cell: counts it, stores it while the group has at most 8 cells and records its
// placed digit as required.
void addGroupCell(SolverState& state, int column, int row);

// Keeps in the group's cells only the digits of the accepted sum combinations (and those flagged in
// keepDigits beforehand).
void restrictGroup(SolverState& state);
void restrictGroupReporting(SolverState& state, DeductionLog& log);
inline void restrictGroupReporting(SolverState& state, NoRecords&) { restrictGroup(state); }

// The sum combinations restrictGroup would accept for the group as it stands, for an explanation.
std::vector<DigitMask> acceptedCombinations(const SolverState& state);

}  // namespace ks
