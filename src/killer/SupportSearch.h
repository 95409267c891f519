#pragma once
// What the bounded sum searches share: the bounds of one signed sum over the cells still to set, and the search
// that finds, for each cell, the digits some assignment uses, one witness at a time.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>

#include "core/Board.h"
#include "killer/SignedSum.h"

namespace ks {

inline constexpr int kMaxSupportCells = 16;

using SupportDigits = std::array<int, kMaxSupportCells>;  // per cell: its digit, 0 while unset

inline int lowestDigit(DigitMask m) { return std::countr_zero(static_cast<unsigned>(m)); }
inline int highestDigit(DigitMask m) { return 31 - std::countl_zero(static_cast<unsigned>(m)); }

// Least and greatest total of one signed sum's cells from each depth on, cells taken in `order`.
class SignedRestBounds {
 public:
  SignedRestBounds(std::span<const SignedCell> cells, std::span<const int> order) {
    for (int k = static_cast<int>(cells.size()) - 1; k >= 0; --k) {
      const SignedCell& c = cells[static_cast<std::size_t>(order[static_cast<std::size_t>(k)])];
      const int lo = c.sign > 0 ? lowestDigit(c.candidates) : -highestDigit(c.candidates);
      const int hi = c.sign > 0 ? highestDigit(c.candidates) : -lowestDigit(c.candidates);
      min_[k] = min_[k + 1] + lo;
      max_[k] = max_[k + 1] + hi;
    }
  }

  bool reachable(int depth, int rest) const { return rest >= min_[depth] && rest <= max_[depth]; }

 private:
  std::array<int, kMaxSignedCells + 1> min_{};
  std::array<int, kMaxSignedCells + 1> max_{};
};

// Looks for one assignment with a chosen cell held to one digit at a time: a digit no assignment uses is exactly
// the case a walk over all assignments would have to exhaust, and a witness found for one digit usually supports
// many others on its way. Rules says what differs between the searches:
//   int size(); DigitMask candidates(int cell); std::uint16_t differ(int cell) (bit j: must differ from cell j);
//   int cellAt(int depth): the order cells are set in;
//   State: the running totals, State{} before any cell is set; State add(State, int cell, int digit);
//   bool reachable(int depth, const State&): the cells from depth on can still bring the totals to the targets;
//   bool fits(int depth, const SupportDigits&): the assignment so far, cellAt(depth) just set, may go on;
//   bool completes(const SupportDigits&): a whole assignment that meets the sums counts.
template <class Rules>
class SupportSearch {
  using State = typename Rules::State;

 public:
  SupportSearch(Rules& rules, long budget) : rules_(rules), budget_(budget), n_(rules.size()) {}

  // supports[i]: the digits of cell i some assignment uses (on Found); all 0 on None; the candidates on GaveUp
  // (more than the budget's steps in all, a step being one cell set or tried), so that giving up removes nothing.
  SumSearch run(std::span<DigitMask> supports) {
    for (int i = 0; i < n_; ++i) {
      supports[i] = 0;
      if (rules_.candidates(i) == 0) return SumSearch::None;
    }
    bool found = false;
    for (int i = 0; i < n_; ++i) {
      for (auto m = static_cast<DigitMask>(rules_.candidates(i) & ~supports[i]); m != 0;
           m &= static_cast<DigitMask>(m - 1)) {
        const int d = lowestDigit(m);
        if ((supports[i] & digitBit(d)) != 0) continue;
        held_ = i;
        heldDigit_ = digitBit(d);
        std::fill(digits_.begin(), digits_.begin() + n_, 0);
        const bool witness = visit(0, State{});
        if (budget_ < 0) {
          for (int k = 0; k < n_; ++k) supports[k] = rules_.candidates(k);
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
  // True when an assignment is found (digits_ holds it); false when there is none below, or the budget is spent.
  bool visit(int depth, const State& state) {
    if (--budget_ < 0) return false;
    if (!rules_.reachable(depth, state)) return false;
    if (depth == n_) return rules_.completes(digits_);
    const int index = rules_.cellAt(depth);
    const std::uint16_t differ = rules_.differ(index);
    DigitMask open = index == held_ ? heldDigit_ : rules_.candidates(index);
    for (int j = 0; j < n_; ++j)
      if (((differ >> j) & 1u) && digits_[j] != 0) open &= static_cast<DigitMask>(~digitBit(digits_[j]));
    for (DigitMask m = open; m != 0; m &= static_cast<DigitMask>(m - 1)) {
      const int d = lowestDigit(m);
      digits_[index] = d;
      if (rules_.fits(depth, digits_) && visit(depth + 1, rules_.add(state, index, d))) return true;
      if (budget_ < 0) return false;
    }
    digits_[index] = 0;
    return false;
  }

  Rules& rules_;
  long budget_;
  int n_;
  int held_ = -1;  // the cell held to one digit, heldDigit_, in the search for a witness
  DigitMask heldDigit_ = 0;
  SupportDigits digits_{};
};

}  // namespace ks
