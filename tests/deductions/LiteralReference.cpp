/*
 * Removes the digits that cage sums rule out by plain enumeration, as a yardstick for the
 * table-driven sweeps. Both sweeps describe a group of cells in a GroupSpec and hand it to
 * restrictGroup, which collects the digits of the accepted combinations in keepDigits and closes
 * the others in the cube. The changes go straight into the SolverState, so a digit removed for one
 * group is already gone when the next is examined, and the order of the groups matters.
 */
#include "deductions/LiteralReference.h"

#include <array>

#include "core/SumGroup.h"
#include "deductions/QuarterTurn.h"

namespace ks::reference {

namespace {

bool flag(const SolverState& s, int x, int y, int d) { return s.cube.isOpen(x, y, d); }

int reachOf(const SolverState& s, const GroupSpec& g, int d, int n) {
  int count = 0;
  for (int i = 1; i <= n; ++i)
    if (flag(s, g.groupCells[i].column, g.groupCells[i].row, d)) ++count;
  return count;
}

// Fills positions 1 to n one after another and judges the tuple once it is full. Required digits
// take the first positions in their given order; with more of them than cells, those past position
// n are not looked at.
void tuples(SolverState& s, GroupSpec& g, int n, int position, std::array<int, 5>& tuple) {
  if (position > n) {
    int sum = 0;
    for (int p = 1; p <= n; ++p) sum += tuple[p];
    if (sum != g.groupSum) return;
    long product = 1;
    // The product is zero as soon as one digit is open in no cell of the group. It does not ask
    // for a separate cell per digit: 1 and 2 both open only in the first of two cells still pass
    // for sum 3.
    for (int p = 1; p <= n; ++p) product *= reachOf(s, g, tuple[p], n);
    if (product == 0) return;
    for (int p = 1; p <= n; ++p) g.keepDigits |= digitBit(tuple[p]);
    return;
  }
  auto tryDigit = [&](int d) {
    // Digits must differ, so a digit required twice within the first n positions ends every branch
    // and adds nothing.
    for (int q = 1; q < position; ++q)
      if (tuple[q] == d) return;
    tuple[position] = d;
    tuples(s, g, n, position + 1, tuple);
  };
  if (position <= g.requiredCount) {
    tryDigit(g.requiredDigits[position]);
  } else {
    // The limit still reaches each set in rising order: for two free cells the first goes up to 8
    // and the second up to 9, so 9 + 1 is found as 1, 9.
    for (int d = 1; d <= 9 - n + position; ++d) tryDigit(d);
  }
}

// Chooses the 9 - n digits to leave out, in rising order, so that no choice comes twice. Five
// cells of sum 15 leave out 6, 7, 8, 9 and keep 1 to 5. Since required digits are only checked for
// not being left out, naming one twice changes nothing.
void excludedSets(SolverState& s, GroupSpec& g, int n, int level, int from, std::array<int, 5>& excluded) {
  const int count = 9 - n;
  if (level > count) {
    std::array<bool, 10> out{};
    for (int l = 1; l <= count; ++l) out[excluded[l]] = true;
    for (int k = 1; k <= g.requiredCount; ++k)
      if (out[g.requiredDigits[k]]) return;
    int sum = 0;
    for (int d = 1; d <= 9; ++d)
      if (!out[d]) sum += d;
    if (sum != g.groupSum) return;
    for (int d = 1; d <= 9; ++d)
      if (!out[d] && reachOf(s, g, d, n) < 1) return;
    for (int d = 1; d <= 9; ++d)
      if (!out[d]) g.keepDigits |= digitBit(d);
    return;
  }
  for (int e = from; e <= 9 - count + level; ++e) {
    excluded[level] = e;
    excludedSets(s, g, n, level + 1, e + 1, excluded);
  }
}

int boxNumber(int x, int y) { return 3 * (y / 3) + x / 3; }

}  // namespace

// The group is taken by value, so the digits collected here do not reach the caller's copy. Digits
// already in keepDigits on entry are kept in addition to those found.
void restrictGroup(SolverState& s, GroupSpec g) {
  const int n = g.groupSize;
  if (n == 0 || n >= 9) return;
  if (n == 1) {
    if (g.groupSum >= 1 && g.groupSum <= 9) g.keepDigits |= digitBit(g.groupSum);
  } else if (n <= 4) {
    std::array<int, 5> tuple{};
    tuples(s, g, n, 1, tuple);
  } else if (n <= 7) {
    std::array<int, 5> excluded{};
    excludedSets(s, g, n, 1, 1, excluded);
  } else {
    // Sum 40 leaves out 5. A sum outside 36 to 44 gives a number that is no digit, so all nine are
    // kept. Neither open nor required digits are consulted in this branch.
    int missing = 45 - g.groupSum;
    for (int d = 1; d <= 9; ++d)
      if (d != missing) g.keepDigits |= digitBit(d);
  }
  for (int i = 1; i <= n; ++i)
    for (int d = 1; d <= 9; ++d)
      if ((g.keepDigits & digitBit(d)) == 0) s.cube.remove(g.groupCells[i].column, g.groupCells[i].row, d);
}

void CageCombinationSweep(SolverState& s) {
  GroupSpec g;
  const bool cc = s.switches.isOn(Switch::cc);
  for (int c = 1; c <= s.cageCount; ++c) {
    g.reset();
    g.groupSum = s.cageSums[c];
    if (cc) {
      for (int d = 1; d <= 9; ++d) {
        for (int j = 0; j <= 8; ++j) {
          for (int kind = 0; kind < 3; ++kind) {
            auto cellOf = [&](int i) -> std::array<int, 2> {
              if (kind == 0) return {j, i};
              if (kind == 1) return {i, j};
              return {3 * (j % 3) + i % 3, 3 * (j / 3) + i / 3};
            };
            auto outside = [&](int x, int y) {
              if (kind == 0) return x != j;
              if (kind == 1) return y != j;
              return x / 3 != j % 3 || y / 3 != j / 3;
            };
            // Stays true when the digit is open nowhere in the unit, so such a digit becomes
            // required in every cage.
            bool confines = true;
            for (int i = 0; i < 9; ++i) {
              auto [x, y] = cellOf(i);
              if (flag(s, x, y, d) && s.cageMap.at(x, y) != c) confines = false;
            }
            // keepDigits also marks digits already confined: only the first unit found acts, and
            // later ones neither require the digit again nor remove it from more cells.
            if (confines && (g.keepDigits & digitBit(d)) == 0) {
              ++g.requiredCount;
              g.requiredDigits[g.requiredCount] = d;
              g.keepDigits |= digitBit(d);
              for (int x = 0; x < 9; ++x)
                for (int y = 0; y < 9; ++y)
                  if (s.cageMap.at(x, y) == c && outside(x, y)) s.cube.remove(x, y, d);
            }
          }
        }
      }
    }
    for (int x = 0; x < 9; ++x) {
      for (int y = 0; y < 9; ++y) {
        if (s.cageMap.at(x, y) != c) continue;
        ++g.groupSize;
        g.groupCells[g.groupSize] = {static_cast<std::int8_t>(x), static_cast<std::int8_t>(y)};
        // With cc on, required digits come from the confinement scan alone; adding the placed ones
        // as well could require a digit twice.
        if (!cc && s.cube.placed(x, y) != 0) {
          ++g.requiredCount;
          g.requiredDigits[g.requiredCount] = s.cube.placed(x, y);
          g.keepDigits |= digitBit(s.cube.placed(x, y));
        }
      }
    }
    reference::restrictGroup(s, g);
  }
}

bool cageLayoutComplete(const SolverState& s) {
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y)
      if (s.cageMap.at(x, y) == 0) return false;
  for (int c = 1; c <= s.cageCount; ++c)
    if (s.cageSums[c] == 0) return false;
  return true;
}

namespace {

// For innies the selected cages are those reaching outside the units, and the group is their cells
// inside; for outies it is the other way round.
void evaluateUnitSet(SolverState& s, bool boxes, const std::array<int, 4>& units, int m, bool innie) {
  GroupSpec g;
  std::array<int, kMaxCage + 1> selected{};
  g.reset();
  auto unitOf = [&](int x, int y) { return boxes ? boxNumber(x, y) : x; };
  auto inSet = [&](int x, int y) {
    for (int i = 0; i < m; ++i)
      if (units[i] == unitOf(x, y)) return true;
    return false;
  };
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y)
      if (inSet(x, y) != innie) selected[s.cageMap.at(x, y)] = 1;
  std::array<int, 9> touchedColumns{}, touchedRows{}, touchedBoxes{};
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y)
      if (s.cageMap.at(x, y) != 0 && selected[s.cageMap.at(x, y)] == 1 && inSet(x, y) == innie) {
        addGroupCell(g, s.cube, x, y);
        touchedColumns[x] = 1;
        touchedRows[y] = 1;
        touchedBoxes[boxNumber(x, y)] = 1;
      }
  int total = 0;
  for (int c = 1; c <= kMaxCage; ++c)
    if (selected[c] == 1) total += s.cageSums[c];
  // The selected cages cover one side completely, at 45 a unit, and what is left belongs to the
  // group. If the cages touching column 0 add up to 52 and stick out in one cell, that cell holds
  // 52 - 45 = 7.
  g.groupSum = total - 45 * (innie ? 9 - m : m);
  int rows = 0, columns = 0, boxesTouched = 0;
  for (int i = 0; i < 9; ++i) {
    rows += touchedRows[i];
    columns += touchedColumns[i];
    boxesTouched += touchedBoxes[i];
  }
  // Combinations are sets of different digits, which the cells are bound to hold only if they
  // share a row, column or box. An empty group touches none and drops out here.
  bool oneUnit = rows == 1 || boxesTouched == 1 || columns == 1;
  bool trigger = (s.switches.isOn(Switch::ic) && g.groupSize <= 8) || (s.switches.isOn(Switch::io) && g.groupSize == 1);
  if (oneUnit && trigger) reference::restrictGroup(s, g);
}

void runFamilies(SolverState& s, bool boxes) {
  // Four units are enough: the innies of a set are the outies of the remaining units, with the
  // same sum, so larger sets would only repeat groups.
  for (int m = 1; m <= 4; ++m) {
    for (bool innie : {true, false}) {
      std::array<int, 4> u{};
      auto choose = [&](auto& self, int level, int from) -> void {
        if (level == m) {
          evaluateUnitSet(s, boxes, u, m, innie);
          return;
        }
        for (int v = from; v <= 9 - (m - level); ++v) {
          u[level] = v;
          self(self, level + 1, v + 1);
        }
      };
      choose(choose, 0, 0);
    }
  }
}

}  // namespace

void InnieOutieSweep(SolverState& s) {
  runFamilies(s, false);
  // After one quarter turn the column code handles the rows; three more turns bring the board back
  // before the boxes are examined.
  turnBoard(s);
  runFamilies(s, false);
  turnBoard(s);
  turnBoard(s);
  turnBoard(s);
  runFamilies(s, true);
}

}  // namespace ks::reference
