/*
 * Walks the assignments of a signed sum depth first, cells with the fewest candidates first, and
 * collects the digits that complete assignments put in each cell. Branches end where the remaining
 * cells cannot reach the rest of the target. The walk stops early once all candidates are
 * supported or the step budget is spent.
 */
#include "killer/SignedSum.h"

#include <algorithm>
#include <array>

#include "killer/SupportSearch.h"

namespace ks {

namespace {

class Search {
 public:
  Search(std::span<const SignedCell> cells, int target, long budget)
      : cells_(cells),
        target_(target),
        budget_(budget),
        n_(static_cast<int>(cells.size())),
        order_(fewestFirst(cells)),
        bounds_(cells, {order_.data(), cells.size()}) {}

  SumSearch run(std::span<DigitMask> supports) {
    for (int i = 0; i < n_; ++i) {
      supports[i] = 0;
      if (cells_[i].candidates == 0) return SumSearch::None;
    }
    supports_ = supports;
    visit(0, 0);
    if (budget_ < 0) {
      // A walk cut short may have missed digits, so its partial supports are overwritten with the
      // full candidates.
      for (int i = 0; i < n_; ++i) supports[i] = cells_[i].candidates;
      return SumSearch::GaveUp;
    }
    return found_ ? SumSearch::Found : SumSearch::None;
  }

 private:
  using Order = std::array<int, kMaxSignedCells>;

  // Fewest candidates first: the search narrows fastest there.
  static Order fewestFirst(std::span<const SignedCell> cells) {
    Order order{};
    const int n = static_cast<int>(cells.size());
    for (int i = 0; i < n; ++i) order[i] = i;
    std::sort(order.begin(), order.begin() + n,
              [&](int a, int b) { return digitCount(cells[a].candidates) < digitCount(cells[b].candidates); });
    return order;
  }

  // Returns false to stop: the budget is spent, or every candidate is supported already.
  bool visit(int depth, int sum) {
    if (--budget_ < 0) return false;
    if (depth == n_) {
      if (sum != target_) return true;
      found_ = true;
      bool complete = true;
      for (int i = 0; i < n_; ++i) {
        supports_[i] |= digitBit(digits_[i]);
        complete = complete && supports_[i] == cells_[i].candidates;
      }
      return !complete;
    }
    // The bounds ignore the must-differ rules: two plus cells left with candidates 1 to 3 span 2
    // to 6, so a rest of 7 ends the branch here.
    if (!bounds_.reachable(depth, target_ - sum)) return true;
    const int index = order_[depth];
    const SignedCell& cell = cells_[index];
    DigitMask open = cell.candidates;
    for (int j = 0; j < n_; ++j)
      if (((cell.differ >> j) & 1u) && digits_[j] != 0) open &= static_cast<DigitMask>(~digitBit(digits_[j]));
    for (DigitMask m = open; m != 0; m &= static_cast<DigitMask>(m - 1)) {
      const int d = lowestDigit(m);
      digits_[index] = d;
      const bool more = visit(depth + 1, sum + cell.sign * d);
      // Zero means unset. A digit left behind would wrongly block cells set earlier in the order
      // when they try their next digit.
      digits_[index] = 0;
      if (!more) return false;
    }
    return true;
  }

  std::span<const SignedCell> cells_;
  int target_;
  long budget_;
  int n_;
  // Must stay declared before bounds_, whose constructor reads it, since members are initialized
  // in declaration order.
  Order order_;
  SignedRestBounds bounds_;
  bool found_ = false;
  std::array<int, kMaxSignedCells> digits_{};
  std::span<DigitMask> supports_;
};

}  // namespace

SumSearch signedSumSupports(std::span<const SignedCell> cells, int target, std::span<DigitMask> supports, long budget) {
  // Tested before a Search is built, because its arrays hold no more than kMaxSignedCells entries.
  if (cells.size() > kMaxSignedCells) {
    for (std::size_t i = 0; i < cells.size() && i < supports.size(); ++i) supports[i] = cells[i].candidates;
    return SumSearch::GaveUp;
  }
  return Search(cells, target, budget).run(supports);
}

}  // namespace ks
