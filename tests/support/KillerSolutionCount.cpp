#include "support/KillerSolutionCount.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <set>

namespace ks::test {

namespace {

// Inside the search digit d is bit d - 1, so that a set of unused digits indexes a 512-entry table.
using Digits = std::uint16_t;
constexpr Digits kNine = 0x1FF;
constexpr int kMaxSum = 45;
constexpr int kMaxCells = 9;

// completions[k][s][free]: the digits that appear in some set of k digits taken from `free` that adds up to s.
// A cage cell may take exactly those, whatever the other cells of the cage still hold; looking it up keeps the
// first narrowing free of any enumeration. sets[k][s] lists those sets themselves for the finer narrowing.
class CageTables {
 public:
  CageTables() : table_(static_cast<std::size_t>((kMaxCells + 1) * (kMaxSum + 1) * 512), 0) {
    for (unsigned set = 0; set < 512; ++set) {
      int k = std::popcount(set), s = 0;
      for (int d = 1; d <= 9; ++d)
        if ((set >> (d - 1)) & 1u) s += d;
      sets_[static_cast<std::size_t>(k)][static_cast<std::size_t>(s)].push_back(static_cast<Digits>(set));
      // Every superset of `set` can supply it.
      unsigned rest = kNine & ~set;
      for (unsigned extra = rest;; extra = (extra - 1) & rest) {
        table_[index(k, s, set | extra)] |= static_cast<Digits>(set);
        if (extra == 0) break;
      }
    }
  }
  Digits completions(int cells, int sum, Digits free) const {
    if (cells < 0 || cells > kMaxCells || sum < 0 || sum > kMaxSum) return 0;
    return table_[index(cells, sum, free)];
  }
  const std::vector<Digits>& sets(int cells, int sum) const {
    static const std::vector<Digits> none;
    if (cells < 0 || cells > kMaxCells || sum < 0 || sum > kMaxSum) return none;
    return sets_[static_cast<std::size_t>(cells)][static_cast<std::size_t>(sum)];
  }

 private:
  static std::size_t index(int k, int s, unsigned free) {
    return (static_cast<std::size_t>(k) * (kMaxSum + 1) + static_cast<std::size_t>(s)) * 512 + free;
  }
  std::vector<Digits> table_;
  std::array<std::array<std::vector<Digits>, kMaxSum + 1>, kMaxCells + 1> sets_{};
};

const CageTables& cageTables() {
  static const CageTables tables;
  return tables;
}

struct Unit {
  std::array<int, 9> cells{};
};

std::array<Unit, 27> makeUnits() {
  std::array<Unit, 27> units{};
  for (int i = 0; i < 9; ++i) {
    for (int j = 0; j < 9; ++j) {
      units[static_cast<std::size_t>(i)].cells[static_cast<std::size_t>(j)] = cellIndex(j, i);      // row i
      units[static_cast<std::size_t>(9 + i)].cells[static_cast<std::size_t>(j)] = cellIndex(i, j);  // column i
      units[static_cast<std::size_t>(18 + i)].cells[static_cast<std::size_t>(j)] =
          cellIndex(3 * (i % 3) + j % 3, 3 * (i / 3) + j / 3);  // box i
    }
  }
  return units;
}

int boxOf(int cell) {
  int x = cell / kSide, y = cell % kSide;
  return 3 * (y / 3) + x / 3;
}

// Digits from..to, both clamped to 1..9.
Digits digitsBetween(int from, int to) {
  from = std::max(from, 1);
  to = std::min(to, 9);
  if (from > to) return 0;
  return static_cast<Digits>(((1u << to) - 1) & ~((1u << (from - 1)) - 1));
}

int lowest(Digits m) { return std::countr_zero(static_cast<unsigned>(m)) + 1; }
int highest(Digits m) { return 32 - std::countl_zero(static_cast<unsigned>(m)); }

bool shareUnit(int a, int b) { return a / kSide == b / kSide || a % kSide == b % kSide || boxOf(a) == boxOf(b); }

// Cells whose digits add up to a known total: a cage, or what the rule of 45 gives for a run of rows, a run
// of columns or a box from the cages it holds whole (the cells left over inside) or touches (the cells sticking
// out). The rule-of-45 groups reach across cages, which the cages alone never do. When every two cells of a group
// share a unit or a cage their digits differ, and the group is narrowed through its digit sets like a cage;
// otherwise only through the bounds of its sum.
struct SumGroup {
  std::vector<int> cells;
  int total = 0;
  bool distinct = false;
};

// Groups with repeats allowed and this many cells or more almost never narrow anything by their bounds alone,
// and cost time at every step.
constexpr std::size_t kMaxBoundGroup = 12;

class Search {
 public:
  Search(const KillerCages& cages, int limit, long long stepBudget)
      : limit_(limit), stepBudget_(stepBudget), units_(makeUnits()) {
    // Cage numbers are mapped to dense slots; cells outside every cage get no cage limit at all.
    std::vector<int> slotOf;
    for (int cell = 0; cell < kCells; ++cell) {
      int number = cages.cageOf[static_cast<std::size_t>(cell)];
      if (number <= 0) continue;
      auto n = static_cast<std::size_t>(number);
      if (n >= slotOf.size()) slotOf.resize(n + 1, -1);
      int& slot = slotOf[n];
      if (slot < 0) {
        slot = static_cast<int>(cageCells_.size());
        cageCells_.emplace_back();
        cageSum_.push_back(n < cages.sums.size() ? cages.sums[n] : 0);
      }
      cageSlot_[static_cast<std::size_t>(cell)] = slot;
      cageCells_[static_cast<std::size_t>(slot)].push_back(cell);
    }
    cageLeft_.resize(cageCells_.size());
    cageUsed_.assign(cageCells_.size(), 0);
    for (std::size_t s = 0; s < cageCells_.size(); ++s) {
      cageLeft_[s] = static_cast<int>(cageCells_[s].size());
      addGroup(cageCells_[s], cageSum_[s]);
    }
    makeRegionGroups();
  }

  SolutionCount run() {
    search();
    return result_;
  }

 private:
  bool sameCage(int a, int b) const {
    int slot = cageSlot_[static_cast<std::size_t>(a)];
    return slot >= 0 && slot == cageSlot_[static_cast<std::size_t>(b)];
  }

  void addGroup(std::vector<int> cells, int total) {
    if (cells.empty()) return;
    std::sort(cells.begin(), cells.end());
    if (!seenGroups_.insert(cells).second) return;
    bool distinct = cells.size() <= static_cast<std::size_t>(kMaxCells);
    for (std::size_t i = 0; i < cells.size() && distinct; ++i)
      for (std::size_t j = i + 1; j < cells.size() && distinct; ++j)
        distinct = shareUnit(cells[i], cells[j]) || sameCage(cells[i], cells[j]);
    if (!distinct && cells.size() >= kMaxBoundGroup) return;
    groups_.push_back({std::move(cells), total, distinct});
  }

  void addRegion(const std::array<bool, kCells>& inside, int units) {
    std::vector<bool> whole(cageCells_.size(), true), touches(cageCells_.size(), false);
    bool outsideKnown = true;  // cells inside but in no cage leave the outside total unknown
    for (int cell = 0; cell < kCells; ++cell) {
      int slot = cageSlot_[static_cast<std::size_t>(cell)];
      bool in = inside[static_cast<std::size_t>(cell)];
      if (slot < 0) {
        outsideKnown = outsideKnown && !in;
        continue;
      }
      if (in)
        touches[static_cast<std::size_t>(slot)] = true;
      else
        whole[static_cast<std::size_t>(slot)] = false;
    }
    int inTotal = 45 * units, outTotal = -45 * units;
    for (std::size_t slot = 0; slot < cageCells_.size(); ++slot) {
      if (!touches[slot]) continue;
      outTotal += cageSum_[slot];
      if (whole[slot]) inTotal -= cageSum_[slot];
    }
    std::vector<int> in, out;
    for (int cell = 0; cell < kCells; ++cell) {
      int slot = cageSlot_[static_cast<std::size_t>(cell)];
      if (inside[static_cast<std::size_t>(cell)]) {
        if (slot < 0 || !whole[static_cast<std::size_t>(slot)]) in.push_back(cell);
      } else if (slot >= 0 && touches[static_cast<std::size_t>(slot)]) {
        out.push_back(cell);
      }
    }
    addGroup(std::move(in), inTotal);
    if (outsideKnown) addGroup(std::move(out), outTotal);
  }

  void makeRegionGroups() {
    for (int axis = 0; axis < 2; ++axis) {
      for (int first = 0; first < kSide; ++first) {
        for (int last = first; last < kSide; ++last) {
          std::array<bool, kCells> inside{};
          for (int cell = 0; cell < kCells; ++cell) {
            int line = axis == 0 ? cell % kSide : cell / kSide;
            inside[static_cast<std::size_t>(cell)] = line >= first && line <= last;
          }
          addRegion(inside, last - first + 1);
        }
      }
    }
    for (int box = 0; box < 9; ++box) {
      std::array<bool, kCells> inside{};
      for (int cell = 0; cell < kCells; ++cell) inside[static_cast<std::size_t>(cell)] = boxOf(cell) == box;
      addRegion(inside, 1);
    }
  }

  Digits candidates(int cell) const {
    int x = cell / kSide, y = cell % kSide;
    Digits free = static_cast<Digits>(kNine & ~(rowUsed_[y] | columnUsed_[x] | boxUsed_[boxOf(cell)]));
    int slot = cageSlot_[static_cast<std::size_t>(cell)];
    if (slot < 0) return free;
    auto s = static_cast<std::size_t>(slot);
    Digits cageFree = static_cast<Digits>(kNine & ~cageUsed_[s]);
    return static_cast<Digits>(free & cageTables().completions(cageLeft_[s], cageSum_[s], cageFree));
  }

  using OpenCells = std::array<std::size_t, kCells>;  // the open cells of one group, k of them in use

  // Keeps in each open cell only the digits of some digit set that completes the group and gives every open
  // cell one of its candidates. False when a cell is left without a digit.
  static bool narrowDistinct(std::array<Digits, kCells>& open, const OpenCells& cells, std::size_t k, int remaining,
                             Digits used) {
    unsigned any = 0;
    for (std::size_t i = 0; i < k; ++i) any |= open[cells[i]];
    std::array<unsigned, kMaxCells> keep{};
    for (Digits set : cageTables().sets(static_cast<int>(k), remaining)) {
      if ((set & used) != 0 || (set & ~any) != 0) continue;
      bool fits = true;
      for (std::size_t i = 0; i < k && fits; ++i) fits = (open[cells[i]] & set) != 0;
      if (!fits) continue;
      for (std::size_t i = 0; i < k; ++i) keep[i] |= open[cells[i]] & set;
    }
    for (std::size_t i = 0; i < k; ++i) {
      if (keep[i] == 0) return false;
      open[cells[i]] = static_cast<Digits>(keep[i]);
    }
    return true;
  }

  // The open cells must reach the remaining total with their smallest and with their largest candidates, and
  // each keeps only the digits that leave the others able to make up the rest.
  static bool narrowBounds(std::array<Digits, kCells>& open, const OpenCells& cells, std::size_t k, int remaining) {
    int low = 0, high = 0;
    for (std::size_t i = 0; i < k; ++i) {
      low += lowest(open[cells[i]]);
      high += highest(open[cells[i]]);
    }
    if (remaining < low || remaining > high) return false;
    for (std::size_t i = 0; i < k; ++i) {
      Digits& m = open[cells[i]];
      int from = remaining - (high - highest(m)), to = remaining - (low - lowest(m));
      m = static_cast<Digits>(m & digitsBetween(from, to));
      if (m == 0) return false;
    }
    return true;
  }

  bool narrowGroups(std::array<Digits, kCells>& open) const {
    OpenCells cells{};
    for (const SumGroup& group : groups_) {
      int remaining = group.total;
      std::size_t k = 0;
      Digits used = 0;
      for (int cell : group.cells) {
        auto c = static_cast<std::size_t>(cell);
        if (grid_[c] != 0) {
          remaining -= grid_[c];
          used = static_cast<Digits>(used | (1u << (grid_[c] - 1)));
        } else {
          cells[k++] = c;
        }
      }
      if (k == 0) {
        if (remaining != 0) return false;
        continue;
      }
      bool alive =
          group.distinct ? narrowDistinct(open, cells, k, remaining, used) : narrowBounds(open, cells, k, remaining);
      if (!alive) return false;
    }
    return true;
  }

  void place(int cell, int d, bool on) {
    int x = cell / kSide, y = cell % kSide;
    auto bit = static_cast<Digits>(1u << (d - 1));
    rowUsed_[y] ^= bit;
    columnUsed_[x] ^= bit;
    boxUsed_[boxOf(cell)] ^= bit;
    int slot = cageSlot_[static_cast<std::size_t>(cell)];
    if (slot >= 0) {
      auto s = static_cast<std::size_t>(slot);
      cageUsed_[s] ^= bit;
      cageLeft_[s] += on ? -1 : 1;
      cageSum_[s] += on ? -d : d;
    }
    grid_[static_cast<std::size_t>(cell)] = on ? d : 0;
  }

  void tryDigit(int cell, int d) {
    place(cell, d, true);
    search();
    place(cell, d, false);
  }

  bool done() const { return result_.count >= limit_ || result_.gaveUp; }

  void search() {
    if (done()) return;
    if (stepBudget_ > 0 && result_.steps >= stepBudget_) {
      result_.gaveUp = true;
      return;
    }
    ++result_.steps;
    std::array<Digits, kCells> open{};
    bool anyOpen = false;
    for (int cell = 0; cell < kCells; ++cell) {
      if (grid_[static_cast<std::size_t>(cell)] != 0) continue;
      Digits c = candidates(cell);
      if (c == 0) return;
      open[static_cast<std::size_t>(cell)] = c;
      anyOpen = true;
    }
    if (!anyOpen) {
      ++result_.count;
      result_.found.push_back(grid_);
      return;
    }
    // One pass over the groups: running them again until nothing changes saves a few steps but costs more time
    // than it saves.
    if (!narrowGroups(open)) return;
    int bestCell = -1, bestWidth = 10;
    for (int cell = 0; cell < kCells; ++cell) {
      if (grid_[static_cast<std::size_t>(cell)] != 0) continue;
      int width = std::popcount(open[static_cast<std::size_t>(cell)]);
      if (width < bestWidth) {
        bestWidth = width;
        bestCell = cell;
      }
    }
    // A digit with fewer places in some unit than the narrowest cell has digits makes the smaller branch; a
    // digit with no place left ends this branch at once, long before the cells would notice.
    int bestUnit = -1, bestDigit = 0, bestPlaces = bestWidth;
    if (bestWidth > 1) {
      for (std::size_t u = 0; u < units_.size(); ++u) {
        std::array<int, 10> places{};
        Digits placed = 0;
        for (int cell : units_[u].cells) {
          auto c = static_cast<std::size_t>(cell);
          if (grid_[c] != 0) {
            placed = static_cast<Digits>(placed | (1u << (grid_[c] - 1)));
            continue;
          }
          for (int d = 1; d <= 9; ++d)
            if ((open[c] >> (d - 1)) & 1u) ++places[static_cast<std::size_t>(d)];
        }
        for (int d = 1; d <= 9; ++d) {
          if ((placed >> (d - 1)) & 1u) continue;
          int n = places[static_cast<std::size_t>(d)];
          if (n == 0) return;
          if (n < bestPlaces) {
            bestPlaces = n;
            bestUnit = static_cast<int>(u);
            bestDigit = d;
          }
        }
      }
    }
    if (bestUnit >= 0) {
      for (int cell : units_[static_cast<std::size_t>(bestUnit)].cells) {
        auto c = static_cast<std::size_t>(cell);
        if (grid_[c] == 0 && ((open[c] >> (bestDigit - 1)) & 1u)) tryDigit(cell, bestDigit);
        if (done()) return;
      }
      return;
    }
    Digits c = open[static_cast<std::size_t>(bestCell)];
    for (int d = 1; d <= 9; ++d) {
      if ((c >> (d - 1)) & 1u) tryDigit(bestCell, d);
      if (done()) return;
    }
  }

  int limit_;
  long long stepBudget_;
  std::array<Unit, 27> units_;
  std::array<int, kCells> cageSlot_ = [] {
    std::array<int, kCells> slots{};
    slots.fill(-1);
    return slots;
  }();
  std::vector<std::vector<int>> cageCells_;
  std::vector<int> cageLeft_, cageSum_;
  std::vector<Digits> cageUsed_;
  std::vector<SumGroup> groups_;
  std::set<std::vector<int>> seenGroups_;
  std::array<Digits, 9> rowUsed_{}, columnUsed_{}, boxUsed_{};
  Grid grid_{};
  SolutionCount result_;
};

}  // namespace

KillerCages cagesOf(const SolverState& state) {
  KillerCages cages;
  std::copy(state.cageMap.cells().begin(), state.cageMap.cells().end(), cages.cageOf.begin());
  cages.sums.assign(state.cageSums.begin(), state.cageSums.begin() + state.cageCount + 1);
  return cages;
}

SolutionCount countKillerSolutions(const KillerCages& cages, int limit, long long stepBudget) {
  if (limit <= 0) return {};
  return Search(cages, limit, stepBudget).run();
}

}  // namespace ks::test
