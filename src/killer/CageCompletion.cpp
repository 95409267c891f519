#include "killer/CageCompletion.h"

#include <algorithm>

#include "killer/SupportSearch.h"

namespace ks {

namespace {

// Whether cells can take distinct digits, each from its own mask, that add up to `rest`.
bool fillable(const std::array<DigitMask, kMaxCageRest>& allowed, int count, int index, DigitMask used, int rest) {
  if (index == count) return rest == 0;
  int low = 0, high = 0;
  for (int j = index; j < count; ++j) {
    const auto open = static_cast<DigitMask>(allowed[j] & ~used);
    if (open == 0) return false;
    low += lowestDigit(open);
    high += highestDigit(open);
  }
  if (rest < low || rest > high) return false;
  for (auto m = static_cast<DigitMask>(allowed[index] & ~used); m != 0; m &= static_cast<DigitMask>(m - 1)) {
    const int d = lowestDigit(m);
    if (d > rest) break;
    if (fillable(allowed, count, index + 1, static_cast<DigitMask>(used | digitBit(d)), rest - d)) return true;
  }
  return false;
}

static_assert(kMaxSignedCells <= kMaxSupportCells);

// One signed sum, and each cage the group's cells lie in must still complete: checked as soon as the cage's last
// group cell is set, and all of them again once the whole group is.
class CageRules {
 public:
  using State = int;  // the signed total of the cells set so far

  CageRules(std::span<const SignedCell> group, int target, std::span<const CageRest> cages)
      : group_(group),
        cages_(cages),
        target_(target),
        n_(static_cast<int>(group.size())),
        order_(orderByCage(group, cages, checkAt_)),
        bounds_(group, {order_.data(), group.size()}) {}

  int size() const { return n_; }
  DigitMask candidates(int i) const { return group_[i].candidates; }
  std::uint16_t differ(int i) const { return group_[i].differ; }
  int cellAt(int depth) const { return order_[depth]; }
  int add(int sum, int cell, int digit) const { return sum + group_[cell].sign * digit; }
  bool reachable(int depth, int sum) const { return bounds_.reachable(depth, target_ - sum); }

  bool fits(int depth, const SupportDigits& digits) {
    return checkAt_[depth] < 0 || completes(cages_[static_cast<std::size_t>(checkAt_[depth])], digits);
  }

  bool completes(const SupportDigits& digits) {
    for (const CageRest& cage : cages_)
      if (!completes(cage, digits)) return false;
    return true;
  }

 private:
  using Order = std::array<int, kMaxSignedCells>;

  // Cage by cage, so that a cage is checked as soon as its group cells are set (checkAt: the cage to check at
  // each depth, or -1).
  static Order orderByCage(std::span<const SignedCell> group, std::span<const CageRest> cages, Order& checkAt) {
    const int n = static_cast<int>(group.size());
    Order order{};
    for (int i = 0; i < n; ++i) order[i] = i;
    const auto cageOf = [&](int i) {
      for (std::size_t c = 0; c < cages.size(); ++c)
        if ((cages[c].groupCells >> i) & 1u) return static_cast<int>(c);
      return static_cast<int>(cages.size());
    };
    // std::sort with the index as tie-break: stable_sort would take a buffer from the heap.
    std::sort(order.begin(), order.begin() + n,
              [&](int a, int b) { return cageOf(a) != cageOf(b) ? cageOf(a) < cageOf(b) : a < b; });
    for (int k = 0; k < n; ++k) {
      const int c = cageOf(order[k]);
      const bool last = k + 1 == n || cageOf(order[k + 1]) != c;
      checkAt[k] = last && c < static_cast<int>(cages.size()) ? c : -1;
    }
    return order;
  }

  bool completes(const CageRest& cage, const SupportDigits& digits) {
    int rest = cage.target;
    DigitMask used = 0;
    for (int i = 0; i < n_; ++i) {
      if (((cage.groupCells >> i) & 1u) == 0) continue;
      rest -= digits[i];
      used |= digitBit(digits[i]);
    }
    std::array<DigitMask, kMaxCageRest> allowed{};
    for (int j = 0; j < cage.size; ++j) {
      allowed[j] = cage.candidates[j];
      for (int i = 0; i < n_; ++i)
        if (((cage.sees[j] >> i) & 1u) && digits[i] != 0) allowed[j] &= static_cast<DigitMask>(~digitBit(digits[i]));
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

  std::span<const SignedCell> group_;
  std::span<const CageRest> cages_;
  int target_;
  int n_;
  Order checkAt_{};
  Order order_;
  SignedRestBounds bounds_;
  std::array<Answer, 512> answers_{};
};

}  // namespace

SumSearch cageCompletionSupports(std::span<const SignedCell> group, int target, std::span<const CageRest> cages,
                                 std::span<DigitMask> supports, long budget) {
  if (group.size() > kMaxSignedCells || cages.size() > kMaxCompletedCages) {
    for (std::size_t i = 0; i < group.size() && i < supports.size(); ++i) supports[i] = group[i].candidates;
    return SumSearch::GaveUp;
  }
  CageRules rules(group, target, cages);
  return SupportSearch<CageRules>(rules, budget).run(supports);
}

}  // namespace ks
