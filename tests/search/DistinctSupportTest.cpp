// The supports of rules of distinct digits against every assignment tried one by one.
#include <array>
#include <random>

#include <gtest/gtest.h>

#include "core/SumCombinations.h"
#include "search/DistinctSupport.h"

namespace ks {
namespace {

bool inSets(std::span<const DigitMask> sets, DigitMask digits) {
  for (const DigitMask set : sets)
    if (set == digits) return true;
  return false;
}

// Every assignment of distinct digits to the cells, each from its domain, whose digits form one of `sets` and
// hold `forced`.
void assignEveryWay(const RuleDomains& domains, int size, std::span<const DigitMask> sets, DigitMask forced, int at,
                    DigitMask used, RuleDomains& chosen, DistinctSupport& found) {
  if (at == size) {
    if (!inSets(sets, used) || (used & forced) != forced) return;
    for (int i = 0; i < size; ++i) found.keep[static_cast<std::size_t>(i)] |= chosen[static_cast<std::size_t>(i)];
    found.required &= used;
    found.possible = true;
    return;
  }
  for (int d = 1; d <= kSide; ++d) {
    const DigitMask digit = digitBit(d);
    if ((domains[static_cast<std::size_t>(at)] & digit) == 0 || (used & digit) != 0) continue;
    chosen[static_cast<std::size_t>(at)] = digit;
    assignEveryWay(domains, size, sets, forced, at + 1, static_cast<DigitMask>(used | digit), chosen, found);
  }
}

DistinctSupport supportOneByOne(const RuleDomains& domains, int size, std::span<const DigitMask> sets,
                                DigitMask forced) {
  DistinctSupport found;
  found.required = kAllDigits;
  RuleDomains chosen{};
  assignEveryWay(domains, size, sets, forced, 0, 0, chosen, found);
  return found;
}

// Every size, sums across the range, domains from sparse to full, sometimes with forced digits: the
// supports, the required digits and whether the rule can be met all agree.
TEST(DistinctSupport, MatchesEveryAssignment) {
  std::mt19937 random(20261224);  // 32-bit results
  int possibleCases = 0, impossibleCases = 0;
  for (int size = 1; size <= kSide; ++size) {
    const int lowest = size * (size + 1) / 2, highest = size * (19 - size) / 2;
    for (int round = 0; round < 400; ++round) {
      const int sum = lowest + static_cast<int>(random() % static_cast<unsigned>(highest - lowest + 1));
      const std::span<const DigitMask> sets = sumCombinations(size, sum);
      // Large rules get sparser domains so that trying every assignment stays quick.
      const unsigned percent = static_cast<unsigned>(size >= 7 ? 35 + random() % 30 : 30 + random() % 71);
      RuleDomains domains{};
      for (int i = 0; i < size; ++i)
        for (int d = 1; d <= kSide; ++d)
          if (random() % 100 < percent) domains[static_cast<std::size_t>(i)] |= digitBit(d);
      const DigitMask forced =
          round % 4 == 0 ? static_cast<DigitMask>(digitBit(1 + static_cast<int>(random() % 9))) : 0;

      const DistinctSupport expected = supportOneByOne(domains, size, sets, forced);
      const DistinctSupport actual = supportOfDistinct(domains, size, sum, forced);
      ASSERT_EQ(actual.possible, expected.possible) << "size " << size << " sum " << sum << " round " << round;
      if (!expected.possible) {
        ++impossibleCases;
        continue;
      }
      ++possibleCases;
      for (int i = 0; i < size; ++i)
        ASSERT_EQ(actual.keep[static_cast<std::size_t>(i)], expected.keep[static_cast<std::size_t>(i)])
            << "size " << size << " sum " << sum << " round " << round << " cell " << i;
      ASSERT_EQ(actual.required, expected.required) << "size " << size << " sum " << sum << " round " << round;
    }
  }
  // Both outcomes are met often enough for the comparison to mean something.
  EXPECT_GT(possibleCases, 500);
  EXPECT_GT(impossibleCases, 500);
}

}  // namespace
}  // namespace ks
