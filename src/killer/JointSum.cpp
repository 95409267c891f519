#include "killer/JointSum.h"

#include <algorithm>
#include <bit>

namespace ks {

namespace {

int lowest(DigitMask m) { return std::countr_zero(static_cast<unsigned>(m)); }
int highest(DigitMask m) { return 31 - std::countl_zero(static_cast<unsigned>(m)); }

// Looks for one assignment with a chosen cell held to one digit at a time: a digit no assignment uses is
// exactly the case a search over all assignments would have to exhaust, and a witness found for one digit
// usually supports many others on its way.
class WitnessSearch {
  using Totals = std::array<int, kMaxJointSums>;

 public:
  WitnessSearch(std::span<const JointCell> cells, std::span<const int> targets, long budget)
      : cells_(cells),
        targets_(targets),
        budget_(budget),
        n_(static_cast<int>(cells.size())),
        sums_(static_cast<int>(targets.size())) {}

  SumSearch run(std::span<DigitMask> supports) {
    for (int i = 0; i < n_; ++i) {
      supports[i] = 0;
      if (cells_[i].candidates == 0) return SumSearch::None;
    }
    prepare();
    bool found = false;
    for (int i = 0; i < n_; ++i) {
      for (auto m = static_cast<DigitMask>(cells_[i].candidates & ~supports[i]); m != 0;
           m &= static_cast<DigitMask>(m - 1)) {
        const int d = lowest(m);
        if ((supports[i] & digitBit(d)) != 0) continue;
        held_ = i;
        heldDigit_ = digitBit(d);
        std::fill(digits_.begin(), digits_.begin() + n_, 0);
        const bool witness = visit(0, {});
        if (budget_ < 0) {
          for (int k = 0; k < n_; ++k) supports[k] = cells_[k].candidates;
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
  // Cells in the most sums first, then fewest candidates first: the search narrows fastest there.
  void prepare() {
    for (int i = 0; i < n_; ++i) {
      open_[i] = cells_[i].candidates;
      order_[i] = i;
    }
    const auto sumsOf = [&](int i) {
      int count = 0;
      for (int s = 0; s < sums_; ++s) count += cells_[i].sign[s] != 0 ? 1 : 0;
      return count;
    };
    std::sort(order_.begin(), order_.begin() + n_, [&](int a, int b) {
      if (sumsOf(a) != sumsOf(b)) return sumsOf(a) > sumsOf(b);
      return digitCount(open_[a]) < digitCount(open_[b]);
    });
    for (int s = 0; s < sums_; ++s) {
      minRest_[s][n_] = maxRest_[s][n_] = 0;
      for (int k = n_ - 1; k >= 0; --k) {
        const Bounds plus = restBounds(s, k, 1), minus = restBounds(s, k, -1);
        minRest_[s][k] = plus.low - minus.high;
        maxRest_[s][k] = plus.high - minus.low;
      }
    }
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
      b.low += lowest(open_[i]);
      b.high += highest(open_[i]);
      all |= open_[i];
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
      low += lowest(small);
      small &= static_cast<DigitMask>(small - 1);
      const int top = highest(large);
      high += top;
      large &= static_cast<DigitMask>(~digitBit(top));
    }
    return {std::max(b.low, low), std::min(b.high, high)};
  }

  bool visit(int depth, Totals totals) {
    if (--budget_ < 0) return false;
    for (int s = 0; s < sums_; ++s) {
      const int rest = targets_[s] - totals[s];
      if (rest < minRest_[s][depth] || rest > maxRest_[s][depth]) return false;
    }
    if (depth == n_) return true;
    const int index = order_[depth];
    const JointCell& cell = cells_[index];
    DigitMask open = index == held_ ? heldDigit_ : open_[index];
    for (int j = 0; j < n_; ++j)
      if (((cell.differ >> j) & 1u) && digits_[j] != 0) open &= static_cast<DigitMask>(~digitBit(digits_[j]));
    for (DigitMask m = open; m != 0; m &= static_cast<DigitMask>(m - 1)) {
      const int d = lowest(m);
      digits_[index] = d;
      Totals next = totals;
      for (int s = 0; s < sums_; ++s) next[s] += cell.sign[s] * d;
      if (visit(depth + 1, next)) return true;
      if (budget_ < 0) return false;
    }
    digits_[index] = 0;
    return false;
  }

  std::span<const JointCell> cells_;
  std::span<const int> targets_;
  long budget_;
  int n_;
  int sums_;
  int held_ = -1;  // the cell held to one digit, heldDigit_, in the search for a witness
  DigitMask heldDigit_ = 0;
  std::array<DigitMask, kMaxJointCells> open_{};
  std::array<int, kMaxJointCells> order_{};
  std::array<int, kMaxJointCells> digits_{};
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
  return WitnessSearch(cells, targets, budget).run(supports);
}

}  // namespace ks
