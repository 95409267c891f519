#pragma once
// The exact solver's propagation: cell domains narrowed by the houses and the model's sum rules until nothing
// changes, on fixed queues allocated once per puzzle.

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "core/Board.h"
#include "search/DistinctSupport.h"
#include "search/Houses.h"
#include "search/SearchModel.h"
#include "search/SupportMemo.h"

namespace ks {

using Domains = std::array<DigitMask, kCells>;
// Bit s set: the sum s can be made. Sums of up to kMaxRepeatableCells digits fit.
using SumBits = std::uint64_t;
static_assert(9 * kMaxRepeatableCells < 64);

constexpr bool isSingle(DigitMask m) { return (m & (m - 1)) == 0; }
constexpr int lowestDigit(DigitMask m) { return std::countr_zero(static_cast<unsigned>(m)); }

// Digit d as 10 - d when `negative` (its own inverse).
inline constexpr std::array<DigitMask, 1024> kMirrored = [] {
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
  explicit WorkQueue(std::size_t capacity) : items_(capacity + 1), slots_(capacity + 1) {}
  bool empty() const { return head_ == tail_; }
  void push(int item) {
    items_[tail_] = item;
    tail_ = tail_ + 1 == slots_ ? 0 : tail_ + 1;
  }
  int pop() {
    const int item = items_[head_];
    head_ = head_ + 1 == slots_ ? 0 : head_ + 1;
    return item;
  }

 private:
  std::vector<int> items_;
  std::size_t slots_;  // items_.size(), kept apart: the ring's hottest comparison then needs one load (measured)
  std::size_t head_ = 0, tail_ = 0;
};

// Narrows domains until nothing changes. Work items are the 27 houses and the model's sum rules. Cheap work
// goes first (fewest revisions in all, measured): a placed digit leaves its peers, then houses, rules of
// distinct digits up to five cells, rules whose digits may repeat, and last the larger distinct rules.
class Propagator {
 public:
  explicit Propagator(const SearchModel& model)
      : model_(model),
        queued_(houses::kCount + model.rules.size(), Queued::No),
        kinds_(houses::kCount + model.rules.size(), Kind::House),
        singles_(kCells),
        queues_{WorkQueue(houses::kCount), WorkQueue(model.rules.size()), WorkQueue(model.rules.size()),
                WorkQueue(model.rules.size())} {
    for (std::size_t r = 0; r < model.rules.size(); ++r) {
      const SumRule& rule = model.rules[r];
      kinds_[houses::kCount + r] = !rule.distinct            ? Kind::Repeatable
                                   : rule.size <= kSmallRule ? Kind::SmallDistinct
                                                             : Kind::LargeDistinct;
    }
    for (const SumRule& rule : model.rules) {
      ruleHouseStart_.push_back(static_cast<int>(sharedHouses_.size()));
      // A rule of distinct digits with more cells than digits fails before its houses are looked at.
      if (!rule.distinct || rule.size > kSide) continue;
      for (int house = 0; house < houses::kCount; ++house) {
        SharedHouse shared;
        for (std::uint8_t cell : houses::kTable.cells[static_cast<std::size_t>(house)]) {
          if (isMember(rule, cell))
            shared.inside[static_cast<std::size_t>(shared.insideCount++)] = cell;
          else
            shared.outside[static_cast<std::size_t>(shared.outsideCount++)] = cell;
        }
        if (shared.insideCount < 2) continue;
        for (int at = 0; at < rule.size; ++at) {
          const std::uint8_t cell = model.ruleCells[static_cast<std::size_t>(rule.firstCell + at)];
          if (houses::kTable.of[cell][static_cast<std::size_t>(house / kSide)] != house)
            shared.elsewhere[static_cast<std::size_t>(shared.elsewhereCount++)] = cell;
        }
        sharedHouses_.push_back(shared);
      }
    }
    ruleHouseStart_.push_back(static_cast<int>(sharedHouses_.size()));
    // Per cell, its rules of distinct digits first, then the others.
    cellRuleStart_.push_back(0);
    for (int cell = 0; cell < kCells; ++cell) {
      for (bool distinct : {true, false}) {
        for (int at = model.cellRuleStart[cell]; at < model.cellRuleStart[cell + 1]; ++at) {
          const int rule = model.cellRules[static_cast<std::size_t>(at)];
          if (model.rules[static_cast<std::size_t>(rule)].distinct == distinct)
            cellItems_.push_back(static_cast<std::uint16_t>(houses::kCount + rule));
        }
        if (distinct) cellDistinctEnd_.push_back(static_cast<int>(cellItems_.size()));
      }
      cellRuleStart_.push_back(static_cast<int>(cellItems_.size()));
    }
  }

  // Calls `visit` with each cell of the work item that found the last contradiction.
  template <class Visit>
  void forEachFailedCell(Visit visit) const {
    if (failed_ < 0) {
      visit(-1 - failed_);
    } else if (failed_ < houses::kCount) {
      for (std::uint8_t cell : houses::kTable.cells[static_cast<std::size_t>(failed_)]) visit(cell);
    } else {
      const SumRule& rule = model_.rules[static_cast<std::size_t>(failed_ - houses::kCount)];
      for (int at = 0; at < rule.size; ++at) visit(model_.ruleCells[static_cast<std::size_t>(rule.firstCell + at)]);
    }
  }

  void queueEverything() {
    for (int h = 0; h < houses::kCount; ++h) queue(h);
    for (std::size_t r = 0; r < model_.rules.size(); ++r) queue(houses::kCount + static_cast<int>(r));
  }

  // Narrows `cell` to `keep` and queues what it touches; false when nothing would be left.
  bool narrow(Domains& domains, int cell, DigitMask keep) {
    const DigitMask now = domains[cell] & keep;
    if (now == domains[cell]) return true;
    if (now == 0) return false;
    // A bound moves when the lowest or the highest digit goes: the removed digits then hold the old lowest, or
    // (being apart from those kept) make the larger number.
    const DigitMask old = domains[cell], removed = static_cast<DigitMask>(old & ~now);
    const bool boundsMoved = removed > now || (removed & old & -old) != 0;
    domains[cell] = now;
    if (isSingle(now)) singles_.push(cell);
    for (std::uint8_t house : houses::kTable.of[cell]) queue(house);
    // A cell with many digits left seldom lets a rule say more; its rules wait until it is down to a few
    // digits, is placed or a bound moves (measured: fewer instructions and no more guesses).
    if (!boundsMoved && digitCount(now) > kFewDigits) return true;
    const int end = boundsMoved ? cellRuleStart_[cell + 1] : cellDistinctEnd_[cell];
    for (int at = cellRuleStart_[cell]; at < end; ++at) queue(cellItems_[static_cast<std::size_t>(at)]);
    return true;
  }

  // Runs the queued work to the end; false on a contradiction (the queues are then emptied).
  bool run(Domains& domains) {
    for (;;) {
      if (!singles_.empty()) {
        const int cell = singles_.pop();
        if (!removeFromPeers(domains, cell)) return fail(-1 - cell);
        continue;
      }
      WorkQueue* from = nullptr;
      for (WorkQueue& queue : queues_) {
        if (queue.empty()) continue;
        from = &queue;
        break;
      }
      if (from == nullptr) return true;
      const int item = from->pop();
      // A sum rule keeps exactly the digits its cells can still take, so what it narrows cannot make it
      // narrow more: it stays marked as queued while it runs. A house can (a hidden single placed leaves
      // other digits with one place), so it is queued again by its own changes.
      const bool house = item < houses::kCount;
      if (house) queued_[item] = Queued::No;
      const bool revised = revise(domains, item);
      queued_[item] = Queued::No;
      if (!revised) return fail(item);
    }
  }

 private:
  // The kinds of work item, in the order they are taken.
  enum class Kind : std::uint8_t { House, SmallDistinct, Repeatable, LargeDistinct };
  static constexpr int kSmallRule = 5;
  static constexpr int kFewDigits = 5;
  static constexpr std::size_t kMemoSizeLog2 = 12;  // measured: larger tables miss the cache more than they save

  void queue(int item) {
    if (queued_[item] == Queued::Yes) return;
    queued_[item] = Queued::Yes;
    queues_[static_cast<std::size_t>(kinds_[item])].push(item);
  }
  bool revise(Domains& domains, int item) {
    if (item < houses::kCount) return reviseHouse(domains, item);
    const SumRule& rule = model_.rules[static_cast<std::size_t>(item - houses::kCount)];
    return rule.distinct ? reviseDistinct(domains, rule) : reviseRepeatable(domains, rule);
  }
  bool fail(int item) {
    failed_ = item;
    for (WorkQueue& queue : queues_)
      while (!queue.empty()) queued_[queue.pop()] = Queued::No;
    while (!singles_.empty()) singles_.pop();
    return false;
  }

  // A placed digit leaves the cell's peers.
  bool removeFromPeers(Domains& domains, int cell) {
    const auto& peers = houses::kTable.peers[cell];
    return narrowEach(domains, peers.data(), houses::kPeers, static_cast<DigitMask>(~domains[cell]));
  }

  // Narrows each of `count` cells to `keep`, in order. Which of them lose a digit is found first without a
  // branch per cell: most lose none, and which do is a coin toss to predict (measured).
  bool narrowEach(Domains& domains, const std::uint8_t* cells, int count, DigitMask keep) {
    std::uint32_t losing = 0;
    for (int k = 0; k < count; ++k) losing |= static_cast<std::uint32_t>((domains[cells[k]] & ~keep) != 0) << k;
    for (; losing != 0; losing &= losing - 1)
      if (!narrow(domains, cells[std::countr_zero(losing)], keep)) return false;
    return true;
  }

  // Every digit once (placed digits have already left the peers): a digit with one place goes there.
  bool reviseHouse(Domains& domains, int house) {
    const auto& cells = houses::kTable.cells[house];
    DigitMask once = 0, twice = 0, placed = 0;
    for (std::uint8_t cell : cells) {
      const DigitMask m = domains[cell];
      twice |= once & m;
      once |= m;
      if (isSingle(m)) placed |= m;
    }
    if (once != kAllDigits) return false;
    const DigitMask onePlace = once & ~twice & ~placed;
    if (onePlace == 0) return true;
    for (std::uint8_t cell : cells) {
      const DigitMask hidden = domains[cell] & onePlace;
      if (hidden == 0) continue;
      if (!isSingle(hidden) || !narrow(domains, cell, hidden)) return false;
    }
    return true;
  }

  // Distinct digits making a sum: a digit stays in a cell when the other cells can take distinct digits that
  // complete one of the rule's digit sets with it (so every digit left has a full assignment behind it). Then
  // a digit every remaining set needs, with all its places in one house, leaves the rest of that house.
  bool reviseDistinct(Domains& domains, const SumRule& rule) {
    const std::uint8_t* cells = &model_.ruleCells[static_cast<std::size_t>(rule.firstCell)];
    const int size = rule.size;
    if (size > kSide) return false;  // no digit set is that large
    RuleDomains digits{};
    DigitMask placed = 0;
    for (int i = 0; i < size; ++i) {
      digits[i] = domains[cells[i]];
      if (isSingle(digits[i])) placed |= digits[i];
    }
    const DigitMask forced = forcedDigits(domains, rule);
    const int index = static_cast<int>(&rule - model_.rules.data());
    const DistinctSupport support =
        memo_.supportOf(index, digits, size, forced, [&] { return supportOfDistinct(digits, size, rule.sum, forced); });
    if (!support.possible) return false;
    for (int i = 0; i < size; ++i)
      if (!narrow(domains, cells[i], support.keep[i])) return false;
    // The digits of cells placed before this revision have already left those cells' peers.
    const DigitMask required = static_cast<DigitMask>(support.required & ~placed);
    return required == 0 || removeRequiredOutside(domains, rule, required);
  }

  // Digits that a house shared with the rule can put only in the rule's cells: every digit set of the rule
  // must hold them.
  DigitMask forcedDigits(const Domains& domains, const SumRule& rule) const {
    const std::size_t index = static_cast<std::size_t>(&rule - model_.rules.data());
    DigitMask forced = 0;
    for (int at = ruleHouseStart_[index]; at < ruleHouseStart_[index + 1]; ++at) {
      const SharedHouse& shared = sharedHouses_[static_cast<std::size_t>(at)];
      DigitMask inside = 0, outside = 0;
      for (int k = 0; k < shared.insideCount; ++k) inside |= domains[shared.inside[k]];
      for (int k = 0; k < shared.outsideCount; ++k) outside |= domains[shared.outside[k]];
      forced |= inside & ~outside;
    }
    return forced;
  }

  static bool isMember(const SumRule& rule, int cell) { return ((rule.members[cell / 64] >> (cell % 64)) & 1u) != 0; }

  // A digit every digit set of the rule holds, with no place in the rule outside a shared house, is the
  // rule's within that house and leaves the house's other cells.
  bool removeRequiredOutside(Domains& domains, const SumRule& rule, DigitMask required) {
    const std::size_t index = static_cast<std::size_t>(&rule - model_.rules.data());
    for (int at = ruleHouseStart_[index]; at < ruleHouseStart_[index + 1]; ++at) {
      const SharedHouse& shared = sharedHouses_[static_cast<std::size_t>(at)];
      DigitMask elsewhere = 0;
      for (int k = 0; k < shared.elsewhereCount; ++k) elsewhere |= domains[shared.elsewhere[k]];
      const DigitMask mine = required & ~elsewhere;
      if (mine == 0) continue;
      if (!narrowEach(domains, shared.outside.data(), shared.outsideCount, static_cast<DigitMask>(~mine))) return false;
    }
    return true;
  }

  // Digits that may repeat: a digit stays where some digits of the other cells complete the sum. Reachable
  // partial sums are bit sets, forward from the first cell and backward from the sum.
  bool reviseRepeatable(Domains& domains, const SumRule& rule) {
    const std::uint8_t* cells = &model_.ruleCells[static_cast<std::size_t>(rule.firstCell)];
    const int size = rule.size;
    std::array<SumBits, kMaxRepeatableCells + 1> reached{};  // reached[i]: sums of cells 0..i-1
    std::array<SumBits, kMaxRepeatableCells + 1> needed{};   // needed[i]: sums cells 0..i-1 must make
    // A negative cell with digit d adds 10 - d instead, and the sum grows by 10 for each.
    std::array<DigitMask, kMaxRepeatableCells> terms{};
    for (int i = 0; i < size; ++i) terms[i] = signedTerms(domains[cells[i]], i >= rule.positives);
    const int target = rule.sum + 10 * (size - rule.positives);
    if (target < 0 || target > 9 * size) return false;
    reached[0] = 1;
    for (int i = 0; i < size; ++i) reached[i + 1] = shiftedBy(reached[i], terms[i]);
    needed[size] = SumBits{1} << target;
    for (int i = size - 1; i >= 0; --i) needed[i] = shiftedBack(needed[i + 1], terms[i]);
    if ((needed[0] & 1) == 0) return false;
    for (int i = 0; i < size; ++i) {
      unsigned reachable = 0;  // the terms that some sums of the other cells complete, as in shiftedBy
      for (int term = 1; term <= kSide; ++term)
        reachable |= static_cast<unsigned>(((reached[i] << term) & needed[i + 1]) != 0) << term;
      const DigitMask keep = static_cast<DigitMask>(terms[i] & reachable);
      if (!narrow(domains, cells[i], signedTerms(keep, i >= rule.positives))) return false;
    }
    return true;
  }

  // Every digit 1..9 is looked at, with no branch on whether it is there (measured: faster than a loop over
  // the digits present, whose length is hard to predict).
  static SumBits shiftedBy(SumBits bits, DigitMask digits) {
    SumBits out = 0;
    for (int d = 1; d <= kSide; ++d) out |= (bits << d) & (SumBits{0} - ((digits >> d) & 1u));
    return out;
  }
  static SumBits shiftedBack(SumBits bits, DigitMask digits) {
    SumBits out = 0;
    for (int d = 1; d <= kSide; ++d) out |= (bits >> d) & (SumBits{0} - ((digits >> d) & 1u));
    return out;
  }

  const SearchModel& model_;
  int failed_ = 0;  // the work item of the last contradiction; -1 - cell for the peers of a placed cell
  // Not a character type: stores to it would otherwise make the compiler load every other member again.
  enum class Queued : std::uint8_t { No, Yes };
  std::vector<Queued> queued_;
  std::vector<Kind> kinds_;
  // The rules of a cell as work items: cellItems_[cellRuleStart_[c] .. cellRuleStart_[c + 1]), those of
  // distinct digits before cellDistinctEnd_[c].
  std::vector<int> cellRuleStart_, cellDistinctEnd_;
  std::vector<std::uint16_t> cellItems_;
  // A house sharing two cells or more with a rule of distinct digits, as the rule's cells and the others,
  // with the rule's cells elsewhere; those of rule r are sharedHouses_[ruleHouseStart_[r] .. ruleHouseStart_[r + 1]).
  struct SharedHouse {
    std::array<std::uint8_t, kSide> inside{}, outside{}, elsewhere{};
    int insideCount = 0, outsideCount = 0, elsewhereCount = 0;
  };
  std::vector<int> ruleHouseStart_;
  std::vector<SharedHouse> sharedHouses_;
  WorkQueue singles_;                // cells just placed, whose digit has yet to leave their peers
  std::array<WorkQueue, 4> queues_;  // by Kind
  SupportMemo memo_{kMemoSizeLog2};
};

}  // namespace ks
