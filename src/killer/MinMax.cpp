#include "killer/MinMax.h"

#include <bit>

#include "killer/TierGroups.h"

namespace ks {

namespace {

int lowest(DigitMask m) { return std::countr_zero(static_cast<unsigned>(m)); }
int highest(DigitMask m) { return 31 - std::countl_zero(static_cast<unsigned>(m)); }

// The sum of the k smallest (or largest) digits of a mask, or -1 when it has fewer than k.
int extremeSum(DigitMask digits, int k, bool smallest) {
  if (digitCount(digits) < k) return -1;
  int total = 0;
  for (int taken = 0; taken < k; ++taken) {
    const int d = smallest ? lowest(digits) : highest(digits);
    total += d;
    digits &= static_cast<DigitMask>(~digitBit(d));
  }
  return total;
}

struct Bounds {
  int low = 0;
  int high = 0;
};

// Least and greatest total of the cells of one sign other than `skip`; when they all must differ from each
// other, distinct digits tighten both.
Bounds boundsOfSign(const OpenSum& sum, int sign, int skip) {
  Bounds b;
  DigitMask all = 0;
  int count = 0;
  std::uint16_t members = 0;
  for (int i = 0; i < sum.size; ++i) {
    if (i == skip || sum.terms[i].sign != sign) continue;
    b.low += lowest(sum.terms[i].candidates);
    b.high += highest(sum.terms[i].candidates);
    all |= sum.terms[i].candidates;
    members = static_cast<std::uint16_t>(members | (1u << i));
    ++count;
  }
  bool clique = count > 1;
  for (int i = 0; i < sum.size && clique; ++i)
    if ((members >> i) & 1u) clique = (sum.terms[i].differ & members) == (members & ~(1u << i));
  if (clique) {
    const int low = extremeSum(all, count, true), high = extremeSum(all, count, false);
    if (low < 0) return {1, 0};  // no distinct digits for them: nothing is reachable
    b.low = std::max(b.low, low);
    b.high = std::min(b.high, high);
  }
  return b;
}

}  // namespace

template <DeductionSink Sink>
bool minMax(SolverState& state, Sink& sink) {
  const std::vector<HouseGroup>& groups = houseGroupsOf(state);
  bool removed = false;
  for (const HouseGroup& group : groups) {
    const OpenSum sum = openSumOf(state, group);
    if (!sum.fits || sum.size < 2 || !sum.allOpen()) continue;
    std::array<DigitMask, kMaxSignedCells> keep{};
    for (int i = 0; i < sum.size; ++i) {
      const Bounds plus = boundsOfSign(sum, 1, i), minus = boundsOfSign(sum, -1, i);
      const SignedCell& cell = sum.terms[i];
      keep[i] = 0;
      if (plus.low > plus.high || minus.low > minus.high) continue;
      for (DigitMask m = cell.candidates; m != 0; m &= static_cast<DigitMask>(m - 1)) {
        const int d = lowest(m);
        const int rest = sum.target - cell.sign * d;  // what plus - minus of the others must reach
        if (rest >= plus.low - minus.high && rest <= plus.high - minus.low) keep[i] |= digitBit(d);
      }
    }
    const auto n = static_cast<std::size_t>(sum.size);
    removed |= keepInCells(state, sink, Technique::MinMax, {sum.cell.data(), n}, {keep.data(), n},
                           [&](DeductionRecord& record) {
                             record.sum = sum.target;
                             record.detail = sumText(sum) +
                                             " from the rule of 45; the other cells' least and "
                                             "greatest totals rule out the rest";
                           });
  }
  return removed;
}

KS_TIER_INSTANTIATE(minMax);

}  // namespace ks
