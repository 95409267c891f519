#include "core/SumGroup.h"

#include <optional>

#include "core/DeductionLog.h"
#include "core/SolverState.h"
#include "core/SumCombinations.h"

namespace ks {

// Field by field: assigning a fresh GroupSpec compiles to a string-store instruction whose start-up costs more
// than these few vector stores, and the cage and innie/outie sweeps reset the group for every group they try.
void GroupSpec::reset() {
  groupCells.fill({});
  groupSize = 0;
  groupSum = 0;
  requiredDigits.fill(0);
  requiredCount = 0;
  keepDigits = 0;
}

namespace {

// The digits open in at least one cell of the group.
DigitMask reachOf(const CandidateCube& cube, const GroupSpec& g) {
  DigitMask m = 0;
  for (int i = 1; i <= g.groupSize; ++i) m |= cube.openMask(g.groupCells[i].column, g.groupCells[i].row);
  return m;
}

// For 2..4 cells the required digits fill the leading tuple positions, so only the first `size` of them
// count, and a repeat among those leaves no tuple at all.
std::optional<DigitMask> leadingRequired(const GroupSpec& g, int size) {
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
DigitMask allRequired(const GroupSpec& g) {
  DigitMask m = 0;
  for (int i = 1; i <= g.requiredCount; ++i) m |= digitBit(g.requiredDigits[i]);
  return m;
}

// What the group's size leaves to test: digits it may hold whatever the candidates (a one-cell group's sum, or
// every digit but the missing one of eight cells), or the combinations of its size and sum that contain
// `required` and lie inside the reach of its cells. A repeat among the leading required digits of 2..4 cells
// leaves neither.
struct GroupTest {
  DigitMask fixed = 0;
  bool enumerate = false;
  DigitMask required = 0;
};

inline GroupTest groupTestOf(const GroupSpec& g) {
  const int n = g.groupSize;
  GroupTest test;
  if (n == 1) {
    if (g.groupSum >= 1 && g.groupSum <= 9) test.fixed = digitBit(g.groupSum);
  } else if (n <= 4) {
    if (auto required = leadingRequired(g, n)) test = {0, true, *required};
  } else if (n <= 7) {
    test = {0, true, allRequired(g)};
  } else {
    int missing = 45 - g.groupSum;
    test.fixed = (missing >= 1 && missing <= 9) ? static_cast<DigitMask>(kAllDigits & ~digitBit(missing)) : kAllDigits;
  }
  return test;
}

inline DigitMask keptDigits(const CandidateCube& cube, const GroupSpec& g) {
  const GroupTest test = groupTestOf(g);
  DigitMask keep = static_cast<DigitMask>(g.keepDigits | test.fixed);
  if (test.enumerate) keep |= digitsOfCombinationsWithin(g.groupSize, g.groupSum, test.required, reachOf(cube, g));
  return keep;
}

}  // namespace

template <DeductionSink Sink>
void restrictGroup(CandidateCube& cube, const GroupSpec& g, Sink& sink) {
  if (g.groupSize < 1 || g.groupSize > 8) return;
  DigitMask keep = keptDigits(cube, g);
  for (int i = 1; i <= g.groupSize; ++i)
    keepOnlyNoted(cube, cellIndex(g.groupCells[i].column, g.groupCells[i].row), keep, sink);
}

template void restrictGroup(CandidateCube&, const GroupSpec&, NoRecords&);
template void restrictGroup(CandidateCube&, const GroupSpec&, DeductionLog&);

std::vector<DigitMask> acceptedCombinations(const CandidateCube& cube, const GroupSpec& g) {
  std::vector<DigitMask> accepted;
  if (g.groupSize < 1 || g.groupSize > 8) return accepted;
  const GroupTest test = groupTestOf(g);
  if (test.fixed != 0) accepted.push_back(test.fixed);
  if (!test.enumerate) return accepted;
  const DigitMask reach = reachOf(cube, g);
  for (DigitMask combination : sumCombinations(g.groupSize, g.groupSum))
    if (isCombinationWithin(combination, test.required, reach)) accepted.push_back(combination);
  return accepted;
}

}  // namespace ks
