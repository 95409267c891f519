#include "killer/JointSum.h"

#include <algorithm>

#include "killer/SupportSearch.h"

namespace ks {

namespace {

static_assert(kMaxJointCells <= kMaxSupportCells);

// Several signed sums at once, each checked at every depth against the cells still to set.
class JointRules {
 public:
  using State = std::array<int, kMaxJointSums>;  // per sum: the total of the cells set so far

  JointRules(std::span<const JointCell> cells, std::span<const int> targets)
      : cells_(cells), targets_(targets), n_(static_cast<int>(cells.size())), sums_(static_cast<int>(targets.size())) {
    orderCells();
    for (int s = 0; s < sums_; ++s) {
      minRest_[s][n_] = maxRest_[s][n_] = 0;
      for (int k = n_ - 1; k >= 0; --k) {
        const Bounds plus = restBounds(s, k, 1), minus = restBounds(s, k, -1);
        minRest_[s][k] = plus.low - minus.high;
        maxRest_[s][k] = plus.high - minus.low;
      }
    }
  }

  int size() const { return n_; }
  DigitMask candidates(int i) const { return cells_[i].candidates; }
  std::uint16_t differ(int i) const { return cells_[i].differ; }
  int cellAt(int depth) const { return order_[depth]; }

  State add(State totals, int cell, int digit) const {
    for (int s = 0; s < sums_; ++s) totals[s] += cells_[cell].sign[s] * digit;
    return totals;
  }

  bool reachable(int depth, const State& totals) const {
    for (int s = 0; s < sums_; ++s) {
      const int rest = targets_[s] - totals[s];
      if (rest < minRest_[s][depth] || rest > maxRest_[s][depth]) return false;
    }
    return true;
  }

  bool fits(int /*depth*/, const SupportDigits& /*digits*/) const { return true; }
  bool completes(const SupportDigits& /*digits*/) const { return true; }

 private:
  // Cells in the most sums first, then fewest candidates first: the search narrows fastest there.
  void orderCells() {
    for (int i = 0; i < n_; ++i) order_[i] = i;
    const auto sumsOf = [&](int i) {
      int count = 0;
      for (int s = 0; s < sums_; ++s) count += cells_[i].sign[s] != 0 ? 1 : 0;
      return count;
    };
    std::sort(order_.begin(), order_.begin() + n_, [&](int a, int b) {
      if (sumsOf(a) != sumsOf(b)) return sumsOf(a) > sumsOf(b);
      return digitCount(cells_[a].candidates) < digitCount(cells_[b].candidates);
    });
  }

  struct Bounds {
    int low = 0;
    int high = 0;
  };

  // Least and greatest total of the cells from depth k on that count with `sign` in sum s. Where they all must
  // differ from each other (a cage, a house), distinct digits tighten both.
  Bounds restBounds(int s, int k, int sign) const {
    Bounds b;
    DigitMask all = 0;
    std::uint16_t members = 0;
    int count = 0;
    for (int d = k; d < n_; ++d) {
      const int i = order_[d];
      if (cells_[i].sign[s] != sign) continue;
      b.low += lowestDigit(cells_[i].candidates);
      b.high += highestDigit(cells_[i].candidates);
      all |= cells_[i].candidates;
      members = static_cast<std::uint16_t>(members | (1u << i));
      ++count;
    }
    if (count < 2) return b;
    for (int d = k; d < n_; ++d) {
      const int i = order_[d];
      if (((members >> i) & 1u) && (cells_[i].differ & members) != (members & ~(1u << i))) return b;
    }
    if (digitCount(all) < count) return {1000, -1000};
    int low = 0, high = 0;
    DigitMask small = all, large = all;
    for (int t = 0; t < count; ++t) {
      low += lowestDigit(small);
      small &= static_cast<DigitMask>(small - 1);
      const int top = highestDigit(large);
      high += top;
      large &= static_cast<DigitMask>(~digitBit(top));
    }
    return {std::max(b.low, low), std::min(b.high, high)};
  }

  std::span<const JointCell> cells_;
  std::span<const int> targets_;
  int n_;
  int sums_;
  std::array<int, kMaxJointCells> order_{};
  std::array<std::array<int, kMaxJointCells + 1>, kMaxJointSums> minRest_{};
  std::array<std::array<int, kMaxJointCells + 1>, kMaxJointSums> maxRest_{};
};

}  // namespace

SumSearch jointSumSupports(std::span<const JointCell> cells, std::span<const int> targets,
                           std::span<DigitMask> supports, long budget) {
  if (cells.size() > kMaxJointCells || targets.size() > kMaxJointSums) {
    for (std::size_t i = 0; i < cells.size() && i < supports.size(); ++i) supports[i] = cells[i].candidates;
    return SumSearch::GaveUp;
  }
  JointRules rules(cells, targets);
  return SupportSearch<JointRules>(rules, budget).run(supports);
}

}  // namespace ks
