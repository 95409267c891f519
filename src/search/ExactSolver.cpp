#include "search/ExactSolver.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <vector>

#include "search/Houses.h"
#include "search/SearchModel.h"

namespace ks {

namespace {

using Domains = std::array<DigitMask, kCells>;
// Bit s set: the sum s can be made. Sums of up to kMaxRepeatableCells digits fit.
__extension__ typedef unsigned __int128 SumBits;

constexpr bool isSingle(DigitMask m) { return (m & (m - 1)) == 0; }
constexpr int lowestDigit(DigitMask m) { return std::countr_zero(static_cast<unsigned>(m)); }

// Digit d as 10 - d when `negative` (its own inverse).
constexpr std::array<DigitMask, 1024> kMirrored = [] {
  std::array<DigitMask, 1024> table{};
  for (unsigned m = 0; m < 1024; ++m)
    for (int d = 1; d <= 9; ++d)
      if ((m & (1u << d)) != 0) table[m] = static_cast<DigitMask>(table[m] | (1u << (10 - d)));
  return table;
}();
constexpr DigitMask signedTerms(DigitMask digits, bool negative) { return negative ? kMirrored[digits] : digits; }

// Work items waiting, each at most once: a ring of fixed capacity, allocated when the puzzle is set up.
class WorkQueue {
 public:
  explicit WorkQueue(std::size_t capacity) : items_(capacity + 1) {}
  bool empty() const { return head_ == tail_; }
  void push(int item) {
    items_[tail_] = item;
    tail_ = tail_ + 1 == items_.size() ? 0 : tail_ + 1;
  }
  int pop() {
    const int item = items_[head_];
    head_ = head_ + 1 == items_.size() ? 0 : head_ + 1;
    return item;
  }

 private:
  std::vector<int> items_;
  std::size_t head_ = 0, tail_ = 0;
};

// Narrows domains until nothing changes. Work items are the 27 houses and the model's sum rules. Cheap work
// goes first: a queued house before any rule, a rule of distinct digits before one whose digits may repeat.
class Propagator {
 public:
  explicit Propagator(const SearchModel& model)
      : model_(model),
        queued_(houses::kCount + model.rules.size(), 0),
        houses_(houses::kCount),
        distinct_(model.rules.size()),
        repeatable_(model.rules.size()) {}

  void queueEverything() {
    for (int h = 0; h < houses::kCount; ++h) queue(h);
    for (std::size_t r = 0; r < model_.rules.size(); ++r) queue(houses::kCount + static_cast<int>(r));
  }

  // Narrows `cell` to `keep` and queues what it touches; false when nothing would be left.
  bool narrow(Domains& domains, int cell, DigitMask keep) {
    const DigitMask now = domains[cell] & keep;
    if (now == domains[cell]) return true;
    if (now == 0) return false;
    domains[cell] = now;
    for (std::uint8_t house : houses::kTable.of[cell]) queue(house);
    for (int at = model_.cellRuleStart[cell]; at < model_.cellRuleStart[cell + 1]; ++at)
      queue(houses::kCount + model_.cellRules[static_cast<std::size_t>(at)]);
    return true;
  }

  // Runs the queued work to the end; false on a contradiction (the queues are then emptied).
  bool run(Domains& domains) {
    for (;;) {
      WorkQueue* from = !houses_.empty() ? &houses_ : !distinct_.empty() ? &distinct_ : &repeatable_;
      if (from->empty()) return true;
      const int item = from->pop();
      queued_[item] = 0;
      if (!revise(domains, item)) return fail();
    }
  }

 private:
  void queue(int item) {
    if (queued_[item] != 0) return;
    queued_[item] = 1;
    if (item < houses::kCount)
      houses_.push(item);
    else if (model_.rules[static_cast<std::size_t>(item - houses::kCount)].distinct)
      distinct_.push(item);
    else
      repeatable_.push(item);
  }
  bool revise(Domains& domains, int item) {
    if (item < houses::kCount) return reviseHouse(domains, item);
    const SumRule& rule = model_.rules[static_cast<std::size_t>(item - houses::kCount)];
    return rule.distinct ? reviseDistinct(domains, rule) : reviseRepeatable(domains, rule);
  }
  bool fail() {
    for (WorkQueue* queue : {&houses_, &distinct_, &repeatable_})
      while (!queue->empty()) queued_[queue->pop()] = 0;
    return false;
  }

  // Every digit once: placed digits leave the other cells, a digit with one place goes there.
  bool reviseHouse(Domains& domains, int house) {
    const auto& cells = houses::kTable.cells[house];
    DigitMask once = 0, twice = 0, placed = 0;
    for (std::uint8_t cell : cells) {
      const DigitMask m = domains[cell];
      twice |= once & m;
      once |= m;
      if (isSingle(m)) {
        if ((placed & m) != 0) return false;
        placed |= m;
      }
    }
    if (once != kAllDigits) return false;
    const DigitMask onePlace = once & ~twice & ~placed;
    if (placed == 0 && onePlace == 0) return true;
    for (std::uint8_t cell : cells) {
      const DigitMask m = domains[cell];
      if (isSingle(m)) continue;
      DigitMask keep = m & ~placed;
      if (const DigitMask hidden = keep & onePlace; hidden != 0) {
        if (!isSingle(hidden)) return false;
        keep = hidden;
      }
      if (!narrow(domains, cell, keep)) return false;
    }
    return true;
  }

  // Distinct digits making a sum: only the digit sets that every cell can take part in stay, each cell keeps
  // the digits of those sets, and a digit every set needs with only one place left goes there.
  bool reviseDistinct(Domains& domains, const SumRule& rule) {
    const std::uint8_t* cells = &model_.ruleCells[static_cast<std::size_t>(rule.firstCell)];
    const int size = rule.size;
    DigitMask all = 0, placed = 0;
    for (int i = 0; i < size; ++i) {
      const DigitMask m = domains[cells[i]];
      all |= m;
      if (isSingle(m)) {
        if ((placed & m) != 0) return false;
        placed |= m;
      }
    }
    DigitMask allowed = 0, required = kAllDigits;
    for (DigitMask set : rule.combinations) {
      if ((set & ~all) != 0 || (set & placed) != placed) continue;
      bool fits = true;
      for (int i = 0; i < size && fits; ++i) fits = (domains[cells[i]] & set) != 0;
      if (!fits || (size > 2 && !eachCellGetsADigit(domains, cells, size, set))) continue;
      allowed |= set;
      required &= set;
    }
    if (allowed == 0) return false;
    for (int i = 0; i < size; ++i) {
      const DigitMask m = domains[cells[i]];
      const DigitMask keep = isSingle(m) ? allowed : (allowed & ~placed);
      if (!narrow(domains, cells[i], keep)) return false;
    }
    for (DigitMask need = required & ~placed; need != 0; need &= need - 1) {
      const DigitMask digit = need & -need;
      int place = -1, places = 0;
      std::array<int, 3> common{-1, -1, -1};  // the row, column and box all places share, -1 when none
      for (int i = 0; i < size; ++i) {
        if ((domains[cells[i]] & digit) == 0) continue;
        const auto& mine = houses::kTable.of[cells[i]];
        for (int k = 0; k < 3; ++k) {
          if (places == 0)
            common[k] = mine[k];
          else if (common[k] != mine[k])
            common[k] = -1;
        }
        place = cells[i];
        ++places;
      }
      if (places == 0) return false;
      if (places == 1) {
        if (!narrow(domains, place, digit)) return false;
        continue;
      }
      for (int house : common)
        if (house >= 0 && !removeOutside(domains, house, rule, digit)) return false;
    }
    return true;
  }

  // Whether the cells can take the digits of `set` one each (a perfect matching, by augmenting paths).
  static bool eachCellGetsADigit(const Domains& domains, const std::uint8_t* cells, int size, DigitMask set) {
    std::array<std::int8_t, 10> holder{};  // the cell index i + 1 holding digit d, 0 = free
    std::array<DigitMask, kSide> options{};
    int fewest = kSide;
    for (int i = 0; i < size; ++i) {
      options[i] = domains[cells[i]] & set;
      fewest = std::min(fewest, digitCount(options[i]));
    }
    if (fewest >= size) return true;  // any k cells then have at least k digits between them (Hall)
    for (int i = 0; i < size; ++i) {
      DigitMask visited = 0;
      if (!augment(i, options, holder, visited)) return false;
    }
    return true;
  }
  static bool augment(int cell, const std::array<DigitMask, kSide>& options, std::array<std::int8_t, 10>& holder,
                      DigitMask& visited) {
    for (DigitMask left = options[cell] & ~visited; left != 0; left = options[cell] & ~visited) {
      const DigitMask digit = left & -left;
      visited |= digit;
      const int d = lowestDigit(digit);
      if (holder[d] == 0 || augment(holder[d] - 1, options, holder, visited)) {
        holder[d] = static_cast<std::int8_t>(cell + 1);
        return true;
      }
    }
    return false;
  }

  // A digit the rule's cells must hold within one house cannot go anywhere else in that house.
  bool removeOutside(Domains& domains, int house, const SumRule& rule, DigitMask digit) {
    for (std::uint8_t cell : houses::kTable.cells[house]) {
      if ((domains[cell] & digit) == 0) continue;
      const bool member = ((rule.members[cell / 64] >> (cell % 64)) & 1u) != 0;
      if (!member && !narrow(domains, cell, static_cast<DigitMask>(~digit))) return false;
    }
    return true;
  }

  // Digits that may repeat: a digit stays where some digits of the other cells complete the sum. Reachable
  // partial sums are bit sets, forward from the first cell and backward from the sum.
  bool reviseRepeatable(Domains& domains, const SumRule& rule) {
    // Sums of up to seven digits stay below 64 and fit a machine word, which is about twice as fast.
    return rule.size <= 7 ? reviseRepeatableIn<std::uint64_t>(domains, rule)
                          : reviseRepeatableIn<SumBits>(domains, rule);
  }

  template <typename Bits>
  bool reviseRepeatableIn(Domains& domains, const SumRule& rule) {
    const std::uint8_t* cells = &model_.ruleCells[static_cast<std::size_t>(rule.firstCell)];
    const int size = rule.size;
    std::array<Bits, kMaxRepeatableCells + 1> reached{};  // reached[i]: sums of cells 0..i-1
    std::array<Bits, kMaxRepeatableCells + 1> needed{};   // needed[i]: sums cells 0..i-1 must make
    // A negative cell with digit d adds 10 - d instead, and the sum grows by 10 for each.
    std::array<DigitMask, kMaxRepeatableCells> terms{};
    for (int i = 0; i < size; ++i) terms[i] = signedTerms(domains[cells[i]], i >= rule.positives);
    const int target = rule.sum + 10 * (size - rule.positives);
    if (target < 0 || target > 9 * size) return false;
    reached[0] = 1;
    for (int i = 0; i < size; ++i) reached[i + 1] = shiftedBy(reached[i], terms[i]);
    needed[size] = Bits{1} << target;
    for (int i = size - 1; i >= 0; --i) needed[i] = shiftedBack(needed[i + 1], terms[i]);
    if ((needed[0] & 1) == 0) return false;
    for (int i = 0; i < size; ++i) {
      DigitMask keep = 0;
      for (DigitMask left = terms[i]; left != 0; left &= left - 1) {
        const int term = lowestDigit(left);
        if (((reached[i] << term) & needed[i + 1]) != 0) keep |= digitBit(term);
      }
      if (!narrow(domains, cells[i], signedTerms(keep, i >= rule.positives))) return false;
    }
    return true;
  }

  template <typename Bits>
  static Bits shiftedBy(Bits bits, DigitMask digits) {
    Bits out = 0;
    for (; digits != 0; digits &= digits - 1) out |= bits << lowestDigit(digits);
    return out;
  }
  template <typename Bits>
  static Bits shiftedBack(Bits bits, DigitMask digits) {
    Bits out = 0;
    for (; digits != 0; digits &= digits - 1) out |= bits >> lowestDigit(digits);
    return out;
  }

  const SearchModel& model_;
  std::vector<std::uint8_t> queued_;
  WorkQueue houses_, distinct_, repeatable_;
};

// Where contradictions keep arising, cells are worth deciding early: each failed guess adds to its cell's
// score, and the open cell with the best ratio of score to digits left is branched on next.
class BranchChoice {
 public:
  BranchChoice() { scores_.fill(1); }
  void failedAt(int cell) { scores_[cell] += 1; }

  // -1 when every cell has one digit.
  int pick(const Domains& domains) const {
    int best = -1;
    unsigned bestScore = 0, bestCount = 10;
    for (int cell = 0; cell < kCells; ++cell) {
      const unsigned count = static_cast<unsigned>(digitCount(domains[cell]));
      if (count < 2) continue;
      if (best < 0 || count < bestCount || (count == bestCount && scores_[cell] > bestScore)) {
        best = cell;
        bestScore = scores_[cell];
        bestCount = count;
      }
    }
    return best;
  }

 private:
  std::array<unsigned, kCells> scores_{};
};

SolvedGrid gridOf(const Domains& domains) {
  SolvedGrid grid{};
  for (int cell = 0; cell < kCells; ++cell) grid[cell] = static_cast<std::uint8_t>(lowestDigit(domains[cell]));
  return grid;
}

struct Frame {
  Domains domains;
  int cell = -1;
  DigitMask untried = 0;
};

// Depth-first search over fixed frames: one per open cell at most, so the depth never passes 81.
struct SearchStack {
  std::array<Frame, kCells + 1> frames;
};

constexpr long long kClockEvery = 256;  // nodes between looks at the clock

class Search {
 public:
  Search(const SearchModel& model, const SearchLimits& limits) : propagator_(model), limits_(limits) {}

  SearchResult run() {
    auto stack = std::make_unique<SearchStack>();
    Frame& root = stack->frames[0];
    root.domains.fill(kAllDigits);
    propagator_.queueEverything();
    if (!propagator_.run(root.domains)) return result_;
    if (!enter(root)) return result_;
    int depth = 0;
    while (depth >= 0) {
      Frame& frame = stack->frames[depth];
      if (frame.untried == 0) {
        --depth;
        continue;
      }
      const DigitMask digit = frame.untried & -frame.untried;
      frame.untried &= static_cast<DigitMask>(~digit);
      if (outOfLimits()) return result_;
      ++result_.nodes;
      Frame& next = stack->frames[depth + 1];
      next.domains = frame.domains;
      // The branching cell has two digits or more, so this is a change and queues its houses and rules.
      if (!propagator_.narrow(next.domains, frame.cell, digit) || !propagator_.run(next.domains)) {
        choice_.failedAt(frame.cell);
        continue;
      }
      if (!enter(next)) return result_;
      if (next.cell >= 0) ++depth;
    }
    return result_;
  }

 private:
  // Takes a propagated frame: records it when solved, else picks its branching cell. False once the
  // solution limit is reached.
  bool enter(Frame& frame) {
    frame.cell = choice_.pick(frame.domains);
    if (frame.cell >= 0) {
      frame.untried = frame.domains[frame.cell];
      return true;
    }
    if (result_.count < 2) result_.solutions[static_cast<std::size_t>(result_.count)] = gridOf(frame.domains);
    ++result_.count;
    return result_.count < limits_.solutionLimit;
  }

  bool outOfLimits() {
    if (limits_.nodeBudget > 0 && result_.nodes >= limits_.nodeBudget) {
      result_.end = SearchEnd::OutOfNodes;
      return true;
    }
    if (limits_.deadline && result_.nodes % kClockEvery == 0 && std::chrono::steady_clock::now() >= *limits_.deadline) {
      result_.end = SearchEnd::OutOfTime;
      return true;
    }
    return false;
  }

  Propagator propagator_;
  BranchChoice choice_;
  SearchLimits limits_;
  SearchResult result_;
};

}  // namespace

SearchResult searchSolutions(const Puzzle& puzzle, const SearchLimits& limits) {
  const SearchModel model = buildSearchModel(puzzle);
  Search search(model, limits);
  return search.run();
}

}  // namespace ks
