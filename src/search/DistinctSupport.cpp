#include "search/DistinctSupport.h"

#include <algorithm>
#include <bit>

#include "search/DigitSets.h"

namespace ks {

namespace {

constexpr int kAssignedCells = 3;

// The digits in use (those of the sets that can still be made) renumbered 0..n-1, so that the sets fit as few
// words as possible.
class Renumbering {
 public:
  explicit Renumbering(DigitMask inUse) : all_(inUse == kAllDigits) {
    for (unsigned left = inUse; left != 0; left &= left - 1) {
      const int d = std::countr_zero(left);
      index_[static_cast<std::size_t>(d)] = static_cast<std::uint8_t>(count_);
      digit_[static_cast<std::size_t>(count_++)] = static_cast<std::uint8_t>(d);
    }
  }
  int count() const { return count_; }
  unsigned packed(DigitMask digits) const {
    if (all_) return static_cast<unsigned>(digits) >> 1;
    unsigned out = 0;
    for (unsigned left = digits; left != 0; left &= left - 1)
      out |= 1u << index_[static_cast<std::size_t>(std::countr_zero(left))];
    return out;
  }
  DigitMask unpacked(unsigned bits) const {
    if (all_) return static_cast<DigitMask>(bits << 1);
    unsigned out = 0;
    for (; bits != 0; bits &= bits - 1) out |= 1u << digit_[static_cast<std::size_t>(std::countr_zero(bits))];
    return static_cast<DigitMask>(out);
  }

 private:
  std::array<std::uint8_t, 10> index_{};
  std::array<std::uint8_t, 9> digit_{};
  int count_ = 0;
  bool all_;  // every digit in use: digit d is number d - 1
};

// A digit stays in a cell when the other cells can take distinct digits that complete one of the sets with
// it: backward from the full sets, the sets the first cells may hold so that the rest can finish one; then
// forward, the sets the first cells do hold on the way to a full one.
template <std::size_t N>
DistinctSupport supportOver(const std::array<unsigned, kSide>& domains, int size, const DigitSets<>& allSets,
                            const Renumbering& digits) {
  DistinctSupport support;
  std::array<DigitSets<N>, kSide + 1> completing;
  const std::size_t last = static_cast<std::size_t>(size);
  std::copy_n(allSets.words.begin(), N, completing[last].words.begin());
  // completing[0] is not needed: the first cell's step forward finds whether any set can be completed.
  for (std::size_t i = last; i-- > 1;) {
    for (unsigned left = domains[i]; left != 0; left &= left - 1)
      digitsets::orWithoutDigit<N>(completing[i + 1], std::countr_zero(left), completing[i]);
    if (digitsets::empty<N>(completing[i])) return support;
  }
  DigitSets<N> reached;
  reached.add(0);
  for (std::size_t i = 0; i < last; ++i) {
    DigitSets<N> next;
    unsigned keep = 0;
    for (unsigned left = domains[i]; left != 0; left &= left - 1) {
      const int d = std::countr_zero(left);
      if (digitsets::orWithDigitWithin<N>(reached, d, completing[i + 1], next)) keep |= 1u << d;
    }
    if (keep == 0) return support;
    support.keep[i] = digits.unpacked(keep);
    reached = next;
  }
  support.required = digits.unpacked(digitsets::commonDigits<N>(reached));
  support.possible = true;
  return support;
}

// Cells 0..size-1 take the digits of `left` one each, cell `at` onwards; every complete assignment adds its
// digits to `found`. True when there is one.
bool assignAll(const RuleDomains& domains, int size, int at, DigitMask left, RuleDomains& chosen, RuleDomains& found) {
  if (at == size) {
    for (std::size_t i = 0; i < static_cast<std::size_t>(size); ++i) found[i] |= chosen[i];
    return true;
  }
  bool any = false;
  for (unsigned options = domains[static_cast<std::size_t>(at)] & left; options != 0; options &= options - 1) {
    const DigitMask digit = static_cast<DigitMask>(options & -options);
    chosen[static_cast<std::size_t>(at)] = digit;
    any = assignAll(domains, size, at + 1, static_cast<DigitMask>(left & ~digit), chosen, found) || any;
  }
  return any;
}

// Few cells: every assignment of every set, which costs less than the digit sets.
DistinctSupport supportByAssignments(const RuleDomains& domains, int size, std::span<const DigitMask> sets,
                                     DigitMask forced) {
  DistinctSupport support;
  support.required = kAllDigits;
  for (const DigitMask set : sets) {
    if ((set & forced) != forced) continue;
    RuleDomains chosen{};
    if (!assignAll(domains, size, 0, set, chosen, support.keep)) continue;
    support.required &= set;
    support.possible = true;
  }
  return support;
}

}  // namespace

DistinctSupport supportOfDistinct(const RuleDomains& domains, int size, std::span<const DigitMask> sets,
                                  DigitMask forced) {
  if (size <= kAssignedCells) return supportByAssignments(domains, size, sets, forced);
  DigitMask inUse = 0;
  for (int i = 0; i < size; ++i) inUse |= domains[static_cast<std::size_t>(i)];
  // Only the sets that every cell can take part in count, and only their digits.
  const auto candidate = [&](DigitMask set) {
    return (set & forced) == forced && cellsCanTake(set, inUse, domains, size);
  };
  DigitMask used = 0;
  for (const DigitMask set : sets)
    if (candidate(set)) used |= set;
  if (used == 0) return {};
  const Renumbering digits(used);
  std::array<unsigned, kSide> packed{};
  for (int i = 0; i < size; ++i)
    packed[static_cast<std::size_t>(i)] = digits.packed(domains[static_cast<std::size_t>(i)] & used);
  DigitSets<> packedSets;
  for (const DigitMask set : sets)
    if (candidate(set)) packedSets.add(digits.packed(set));
  switch (digits.count()) {
    case 9: return supportOver<8>(packed, size, packedSets, digits);
    case 8: return supportOver<4>(packed, size, packedSets, digits);
    case 7: return supportOver<2>(packed, size, packedSets, digits);
    default: return supportOver<1>(packed, size, packedSets, digits);
  }
}

}  // namespace ks
