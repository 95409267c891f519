#include "killer/CageCompletion.h"

#include <algorithm>
#include <bit>

namespace ks {

namespace {

int lowest(DigitMask m) { return std::countr_zero(static_cast<unsigned>(m)); }
int highest(DigitMask m) { return 31 - std::countl_zero(static_cast<unsigned>(m)); }

// Whether cells can take distinct digits, each from its own mask, that add up to `rest`.
bool fillable(const std::array<DigitMask, kMaxCageRest>& allowed, int count, int index, DigitMask used, int rest) {
  if (index == count) return rest == 0;
  int low = 0, high = 0;
  for (int j = index; j < count; ++j) {
    const auto open = static_cast<DigitMask>(allowed[j] & ~used);
    if (open == 0) return false;
    low += lowest(open);
    high += highest(open);
  }
  if (rest < low || rest > high) return false;
  for (auto m = static_cast<DigitMask>(allowed[index] & ~used); m != 0; m &= static_cast<DigitMask>(m - 1)) {
    const int d = lowest(m);
    if (d > rest) break;
    if (fillable(allowed, count, index + 1, static_cast<DigitMask>(used | digitBit(d)), rest - d)) return true;
  }
  return false;
}

class Search {
 public:
  Search(std::span<const SignedCell> group, int target, std::span<const CageRest> cages, long budget)
      : group_(group), cages_(cages), target_(target), budget_(budget), n_(static_cast<int>(group.size())) {
    // Cage by cage, so that a cage is checked as soon as its group cells are set.
    for (int i = 0; i < n_; ++i) order_[i] = i;
    const auto cageOf = [&](int i) {
      for (std::size_t c = 0; c < cages.size(); ++c)
        if ((cages[c].groupCells >> i) & 1u) return static_cast<int>(c);
      return static_cast<int>(cages.size());
    };
    // std::sort with the index as tie-break: stable_sort would take a buffer from the heap.
    std::sort(order_.begin(), order_.begin() + n_,
              [&](int a, int b) { return cageOf(a) != cageOf(b) ? cageOf(a) < cageOf(b) : a < b; });
    for (int k = 0; k < n_; ++k) {
      const int c = cageOf(order_[k]);
      const bool last = k + 1 == n_ || cageOf(order_[k + 1]) != c;
      checkAt_[k] = last && c < static_cast<int>(cages.size()) ? c : -1;
    }
    for (int k = n_ - 1; k >= 0; --k) {
      const SignedCell& cell = group[order_[k]];
      const int lo = cell.sign > 0 ? lowest(cell.candidates) : -highest(cell.candidates);
      const int hi = cell.sign > 0 ? highest(cell.candidates) : -lowest(cell.candidates);
      minRest_[k] = minRest_[k + 1] + lo;
      maxRest_[k] = maxRest_[k + 1] + hi;
    }
  }

  // One assignment at a time with a chosen cell held to one digit: a digit no assignment uses is the case a
  // walk over all assignments would exhaust, and each one found supports a digit in every cell.
  SumSearch run(std::span<DigitMask> supports) {
    for (int i = 0; i < n_; ++i) {
      supports[i] = 0;
      if (group_[i].candidates == 0) return SumSearch::None;
    }
    bool found = false;
    for (int i = 0; i < n_; ++i) {
      for (auto m = static_cast<DigitMask>(group_[i].candidates & ~supports[i]); m != 0;
           m &= static_cast<DigitMask>(m - 1)) {
        const int d = lowest(m);
        if ((supports[i] & digitBit(d)) != 0) continue;
        held_ = i;
        heldDigit_ = digitBit(d);
        std::fill(digits_.begin(), digits_.begin() + n_, 0);
        const bool witness = visit(0, 0);
        if (budget_ < 0) {
          for (int k = 0; k < n_; ++k) supports[k] = group_[k].candidates;
          return SumSearch::GaveUp;
        }
        if (!witness) continue;
        found = true;
        for (int k = 0; k < n_; ++k) supports[k] |= digitBit(digits_[k]);
      }
    }
    if (!found) std::fill(supports.begin(), supports.begin() + n_, DigitMask{0});
    return found ? SumSearch::Found : SumSearch::None;
  }

 private:
  bool completes(const CageRest& cage) {
    int rest = cage.target;
    DigitMask used = 0;
    for (int i = 0; i < n_; ++i) {
      if (((cage.groupCells >> i) & 1u) == 0) continue;
      rest -= digits_[i];
      used |= digitBit(digits_[i]);
    }
    std::array<DigitMask, kMaxCageRest> allowed{};
    for (int j = 0; j < cage.size; ++j) {
      allowed[j] = cage.candidates[j];
      for (int i = 0; i < n_; ++i)
        if (((cage.sees[j] >> i) & 1u) && digits_[i] != 0) allowed[j] &= static_cast<DigitMask>(~digitBit(digits_[i]));
    }
    return remembered(static_cast<int>(&cage - cages_.data()), allowed, cage.size, used, rest);
  }

  // Many assignments of the group leave a cage the same cells to fill: the answers are kept in a small table,
  // each with its whole question, so that a clash of slots only costs a search again.
  struct Answer {
    bool known = false;
    bool fills = false;
    int cage = 0;
    int rest = 0;
    std::array<DigitMask, kMaxCageRest> allowed{};
  };

  bool remembered(int cage, std::array<DigitMask, kMaxCageRest>& allowed, int count, DigitMask used, int rest) {
    for (int j = 0; j < count; ++j) allowed[j] &= static_cast<DigitMask>(~used);
    std::uint64_t hash = static_cast<std::uint64_t>(cage * 64 + rest + 8);
    for (int j = 0; j < count; ++j) hash = hash * 0x9E3779B97F4A7C15ull + allowed[j];
    Answer& slot = answers_[(hash >> 40) % answers_.size()];
    if (slot.known && slot.cage == cage && slot.rest == rest && slot.allowed == allowed) return slot.fills;
    slot = {true, fillable(allowed, count, 0, 0, rest), cage, rest, allowed};
    return slot.fills;
  }

  // True when an assignment is found (digits_ holds it); false when there is none below, or the budget is spent.
  bool visit(int depth, int sum) {
    if (--budget_ < 0) return false;
    const int rest = target_ - sum;
    if (rest < minRest_[depth] || rest > maxRest_[depth]) return false;
    if (depth == n_) {
      for (const CageRest& cage : cages_)
        if (!completes(cage)) return false;
      return true;
    }
    const int index = order_[depth];
    const SignedCell& cell = group_[index];
    DigitMask open = index == held_ ? heldDigit_ : cell.candidates;
    for (int j = 0; j < n_; ++j)
      if (((cell.differ >> j) & 1u) && digits_[j] != 0) open &= static_cast<DigitMask>(~digitBit(digits_[j]));
    for (DigitMask m = open; m != 0; m &= static_cast<DigitMask>(m - 1)) {
      const int d = lowest(m);
      digits_[index] = d;
      if (checkAt_[depth] < 0 || completes(cages_[static_cast<std::size_t>(checkAt_[depth])]))
        if (visit(depth + 1, sum + cell.sign * d)) return true;
      if (budget_ < 0) return false;
    }
    digits_[index] = 0;
    return false;
  }

  std::span<const SignedCell> group_;
  std::span<const CageRest> cages_;
  int target_;
  long budget_;
  int n_;
  int held_ = -1;  // the cell held to one digit, heldDigit_, in the search for a witness
  DigitMask heldDigit_ = 0;
  std::array<int, kMaxSignedCells> order_{};
  std::array<int, kMaxSignedCells> checkAt_{};
  std::array<int, kMaxSignedCells + 1> minRest_{};
  std::array<int, kMaxSignedCells + 1> maxRest_{};
  std::array<int, kMaxSignedCells> digits_{};
  std::array<Answer, 512> answers_{};
};

}  // namespace

SumSearch cageCompletionSupports(std::span<const SignedCell> group, int target, std::span<const CageRest> cages,
                                 std::span<DigitMask> supports, long budget) {
  if (group.size() > kMaxSignedCells || cages.size() > kMaxCompletedCages) {
    for (std::size_t i = 0; i < group.size() && i < supports.size(); ++i) supports[i] = group[i].candidates;
    return SumSearch::GaveUp;
  }
  return Search(group, target, cages, budget).run(supports);
}

}  // namespace ks
