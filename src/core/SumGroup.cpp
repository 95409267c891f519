#include "core/SumGroup.h"

#include <optional>

#include "core/DeductionLog.h"
#include "core/SolverState.h"
#include "core/SumCombinations.h"

namespace ks {

void SumGroup::reset() { *this = SumGroup{}; }

void addGroupCell(SolverState& state, int column, int row) {
  SumGroup& g = state.sumGroup;
  ++g.groupSize;
  if (g.groupSize >= 9) return;
  g.groupCells[g.groupSize] = {static_cast<std::int8_t>(column), static_cast<std::int8_t>(row)};
  int placed = state.cube.placed(column, row);
  if (placed != 0) {
    ++g.requiredCount;
    g.requiredDigits[g.requiredCount] = placed;
    g.keepDigits[placed] = 1;
  }
}

namespace {

DigitMask keptBeforehand(const SumGroup& g) {
  DigitMask m = 0;
  for (int d = 1; d <= 9; ++d)
    if (g.keepDigits[d] != 0) m |= digitBit(d);
  return m;
}

// The digits open in at least one cell of the group.
DigitMask reachOf(const SolverState& state, int size) {
  DigitMask m = 0;
  for (int i = 1; i <= size; ++i)
    m |= state.cube.openMask(state.sumGroup.groupCells[i].column, state.sumGroup.groupCells[i].row);
  return m;
}

// For 2..4 cells the required digits fill the leading tuple positions, so only the first `size` of them
// count, and a repeat among those leaves no tuple at all.
std::optional<DigitMask> leadingRequired(const SumGroup& g, int size) {
  DigitMask m = 0;
  int used = g.requiredCount < size ? g.requiredCount : size;
  for (int i = 1; i <= used; ++i) {
    DigitMask bit = digitBit(g.requiredDigits[i]);
    if ((m & bit) != 0) return std::nullopt;
    m |= bit;
  }
  return m;
}

// For 5..7 cells every required digit must be among the included ones; repeats are harmless.
DigitMask allRequired(const SumGroup& g) {
  DigitMask m = 0;
  for (int i = 1; i <= g.requiredCount; ++i) m |= digitBit(g.requiredDigits[i]);
  return m;
}

// Calls accept(combination) for every accepted combination of the group's size and sum.
template <typename Accept>
void acceptCombinations(const SolverState& state, int size, DigitMask required, Accept accept) {
  DigitMask reach = reachOf(state, size);
  for (DigitMask combination : sumCombinations(size, state.sumGroup.groupSum)) {
    if ((combination & required) == required && (combination & ~reach) == 0) accept(combination);
  }
}

// The sets of digits the group may hold, by its size: one fixed digit, the tested combinations, or every
// digit but the missing one.
template <typename Accept>
void forEachAccepted(const SolverState& state, Accept accept) {
  const SumGroup& g = state.sumGroup;
  const int n = g.groupSize;
  if (n == 1) {
    if (g.groupSum >= 1 && g.groupSum <= 9) accept(digitBit(g.groupSum));
  } else if (n <= 4) {
    if (auto required = leadingRequired(g, n)) acceptCombinations(state, n, *required, accept);
  } else if (n <= 7) {
    acceptCombinations(state, n, allRequired(g), accept);
  } else {
    int missing = 45 - g.groupSum;
    accept((missing >= 1 && missing <= 9) ? static_cast<DigitMask>(kAllDigits & ~digitBit(missing)) : kAllDigits);
  }
}

DigitMask keptDigits(const SolverState& state) {
  DigitMask keep = keptBeforehand(state.sumGroup);
  forEachAccepted(state, [&keep](DigitMask combination) { keep |= combination; });
  return keep;
}

template <DeductionSink Sink>
void restrictGroupNoting(SolverState& state, Sink& sink) {
  const SumGroup& g = state.sumGroup;
  if (g.groupSize < 1 || g.groupSize > 8) return;
  DigitMask keep = keptDigits(state);
  for (int i = 1; i <= g.groupSize; ++i)
    keepOnlyNoted(state.cube, cellIndex(g.groupCells[i].column, g.groupCells[i].row), keep, sink);
}

}  // namespace

void restrictGroupReporting(SolverState& state, DeductionLog& log) { restrictGroupNoting(state, log); }

void restrictGroup(SolverState& state) {
  NoRecords none;
  restrictGroupNoting(state, none);
}

std::vector<DigitMask> acceptedCombinations(const SolverState& state) {
  std::vector<DigitMask> accepted;
  const int n = state.sumGroup.groupSize;
  if (n >= 1 && n <= 8) forEachAccepted(state, [&accepted](DigitMask combination) { accepted.push_back(combination); });
  return accepted;
}

}  // namespace ks
