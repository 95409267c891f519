#include "search/DistinctSupport.h"

#include <algorithm>
#include <bit>
#include <span>

#include "search/DigitSets.h"

namespace ks {

namespace {

constexpr int kAssignedCells = 3;

// Moving digits to the places of a mask's digits and back, by halves (digits 1..5 and 6..9), one table look-up
// each: bit k of a packed value is the mask's k-th digit.
struct PackTables {
  std::array<std::array<std::uint8_t, 32>, 32> low{}, lowBack{};    // [mask's digits 1..5][digits or places]
  std::array<std::array<std::uint8_t, 16>, 16> high{}, highBack{};  // [mask's digits 6..9][digits or places]
};

constexpr void fillHalf(std::size_t width, auto& packs, auto& backs) {
  for (unsigned mask = 0; mask < (1u << width); ++mask)
    for (unsigned digits = 0; digits < (1u << width); ++digits) {
      unsigned packed = 0, back = 0;
      int place = 0;
      for (unsigned bit = 0; bit < width; ++bit) {
        if (((mask >> bit) & 1u) == 0) continue;
        if (((digits >> bit) & 1u) != 0) packed |= 1u << place;
        if (((digits >> place) & 1u) != 0) back |= 1u << bit;
        ++place;
      }
      packs[mask][digits] = static_cast<std::uint8_t>(packed);
      backs[mask][digits] = static_cast<std::uint8_t>(back);
    }
}

constexpr PackTables kPack = [] {
  PackTables tables;
  fillHalf(5, tables.low, tables.lowBack);
  fillHalf(4, tables.high, tables.highBack);
  return tables;
}();

// The digits in use (those of the sets that can still be made) renumbered 0..n-1, so that the sets fit as few
// words as possible.
class Renumbering {
 public:
  explicit Renumbering(DigitMask inUse)
      : low_(static_cast<unsigned>(inUse >> 1) & 31u),
        high_(static_cast<unsigned>(inUse) >> 6),
        lowCount_(digitCount(static_cast<DigitMask>(inUse & 0x3E))),
        count_(digitCount(inUse)) {}
  int count() const { return count_; }
  unsigned packed(DigitMask digits) const {
    const unsigned low = kPack.low[low_][(static_cast<unsigned>(digits) >> 1) & 31u];
    return low | static_cast<unsigned>(kPack.high[high_][static_cast<unsigned>(digits) >> 6]) << lowCount_;
  }
  DigitMask unpacked(unsigned bits) const {
    const unsigned low = kPack.lowBack[low_][bits & ((1u << lowCount_) - 1)];
    return static_cast<DigitMask>(low << 1 | static_cast<unsigned>(kPack.highBack[high_][bits >> lowCount_]) << 6);
  }

 private:
  unsigned low_, high_;
  int lowCount_, count_;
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
    completing[i] = {};
    for (unsigned left = domains[i]; left != 0; left &= left - 1)
      digitsets::orWithoutDigit<N>(completing[i + 1], std::countr_zero(left), completing[i]);
    if (digitsets::empty<N>(completing[i])) return support;
  }
  DigitSets<N> reached{};
  reached.add(0);
  for (std::size_t i = 0; i < last; ++i) {
    DigitSets<N> next{};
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

DistinctSupport supportOfDistinct(const RuleDomains& domains, int size, int sum, DigitMask forced) {
  const std::span<const DigitMask> sets = sumCombinations(size, sum);
  if (size <= kAssignedCells) return supportByAssignments(domains, size, sets, forced);
  // Only the sets that every cell can take part in count, and only their digits.
  const unsigned candidates = setsCellsCanTake(domains, size, sum, forced);
  if (candidates == 0) return {};
  DigitMask used = 0;
  for (unsigned left = candidates; left != 0; left &= left - 1)
    used |= sets[static_cast<std::size_t>(std::countr_zero(left))];
  const Renumbering digits(used);
  std::array<unsigned, kSide> packed{};
  for (int i = 0; i < size; ++i)
    packed[static_cast<std::size_t>(i)] = digits.packed(domains[static_cast<std::size_t>(i)]);
  DigitSets<> packedSets{};
  for (unsigned left = candidates; left != 0; left &= left - 1)
    packedSets.add(digits.packed(sets[static_cast<std::size_t>(std::countr_zero(left))]));
  switch (digits.count()) {
    case 9: return supportOver<8>(packed, size, packedSets, digits);
    case 8: return supportOver<4>(packed, size, packedSets, digits);
    case 7: return supportOver<2>(packed, size, packedSets, digits);
    default: return supportOver<1>(packed, size, packedSets, digits);
  }
}

}  // namespace ks
