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
    std::stable_sort(order_.begin(), order_.begin() + n_, [&](int a, int b) { return cageOf(a) < cageOf(b); });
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

  SumSearch run(std::span<DigitMask> supports) {
    for (int i = 0; i < n_; ++i) {
      supports[i] = 0;
      if (group_[i].candidates == 0) return SumSearch::None;
    }
    supports_ = supports;
    visit(0, 0);
    if (budget_ < 0) {
      for (int i = 0; i < n_; ++i) supports[i] = group_[i].candidates;
      return SumSearch::GaveUp;
    }
    return found_ ? SumSearch::Found : SumSearch::None;
  }

 private:
  bool completes(const CageRest& cage) const {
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
    return fillable(allowed, cage.size, 0, used, rest);
  }

  // Returns false to stop: the budget is spent, or every candidate is supported already.
  bool visit(int depth, int sum) {
    if (--budget_ < 0) return false;
    const int rest = target_ - sum;
    if (rest < minRest_[depth] || rest > maxRest_[depth]) return true;
    if (depth == n_) {
      for (const CageRest& cage : cages_)
        if (!completes(cage)) return true;
      found_ = true;
      bool complete = true;
      for (int i = 0; i < n_; ++i) {
        supports_[i] |= digitBit(digits_[i]);
        complete = complete && supports_[i] == group_[i].candidates;
      }
      return !complete;
    }
    const int index = order_[depth];
    const SignedCell& cell = group_[index];
    DigitMask open = cell.candidates;
    for (int j = 0; j < n_; ++j)
      if (((cell.differ >> j) & 1u) && digits_[j] != 0) open &= static_cast<DigitMask>(~digitBit(digits_[j]));
    for (DigitMask m = open; m != 0; m &= static_cast<DigitMask>(m - 1)) {
      const int d = lowest(m);
      digits_[index] = d;
      bool more = true;
      if (checkAt_[depth] < 0 || completes(cages_[static_cast<std::size_t>(checkAt_[depth])]))
        more = visit(depth + 1, sum + cell.sign * d);
      digits_[index] = 0;
      if (!more) return false;
    }
    return true;
  }

  std::span<const SignedCell> group_;
  std::span<const CageRest> cages_;
  int target_;
  long budget_;
  int n_;
  bool found_ = false;
  std::array<int, kMaxSignedCells> order_{};
  std::array<int, kMaxSignedCells> checkAt_{};
  std::array<int, kMaxSignedCells + 1> minRest_{};
  std::array<int, kMaxSignedCells + 1> maxRest_{};
  std::array<int, kMaxSignedCells> digits_{};
  std::span<DigitMask> supports_;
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
