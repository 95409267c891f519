// The union of the accepted sets, taken over whole registers, is the union of the listed sets that pass the
// two tests one by one; the padding past a list's end adds nothing, also when nothing is required. The sets
// that touch a mask are those sharing a digit with it.
#include <random>

#include <gtest/gtest.h>

#include "core/SumCombinations.h"

namespace ks {
namespace {

DigitMask unionOneByOne(int size, int sum, DigitMask required, DigitMask reach) {
  DigitMask digits = 0;
  for (DigitMask set : sumCombinations(size, sum))
    if ((set & required) == required && (set & ~reach) == 0) digits |= set;
  return digits;
}

TEST(SumCombinations, UnionWithinReachIsTheUnionOfTheListedSetsThatPass) {
  std::mt19937 rng(45);
  for (int size = -1; size <= 10; ++size) {
    for (int sum = -1; sum <= 47; ++sum) {
      for (int round = 0; round < 40; ++round) {
        DigitMask required = round % 4 == 0 ? 0 : static_cast<DigitMask>(rng() & rng() & kAllDigits);
        DigitMask reach = round % 5 == 0 ? kAllDigits : static_cast<DigitMask>((rng() | rng()) & kAllDigits);
        ASSERT_EQ(digitsOfCombinationsWithin(size, sum, required, reach), unionOneByOne(size, sum, required, reach))
            << "size " << size << ", sum " << sum << ", required " << required << ", reach " << reach;
      }
    }
  }
}

// The look-up by halves of the digits names exactly the listed sets that share a digit with the mask, for
// every list and every mask (a wrong split between digits 5 and 6 shows here).
TEST(SumCombinations, TouchingNamesTheSetsSharingADigit) {
  for (int size = -1; size <= 10; ++size) {
    for (int sum = -1; sum <= 47; ++sum) {
      const std::span<const DigitMask> sets = sumCombinations(size, sum);
      const CombinationsTouching& touching = combinationsTouching(size, sum);
      ASSERT_EQ(touching.all, (1u << sets.size()) - 1) << "size " << size << ", sum " << sum;
      for (unsigned mask = 0; mask < 1024; ++mask) {
        unsigned expected = 0;
        for (std::size_t k = 0; k < sets.size(); ++k)
          if ((sets[k] & mask) != 0) expected |= 1u << k;
        ASSERT_EQ(touching.of(static_cast<DigitMask>(mask)), expected)
            << "size " << size << ", sum " << sum << ", mask " << mask;
      }
    }
  }
}

TEST(SumCombinations, ListsHoldEverySetOfTheirSizeAndSum) {
  EXPECT_EQ(sumCombinations(2, 3).size(), 1u);    // 1 + 2
  EXPECT_EQ(sumCombinations(4, 20).size(), 12u);  // the longest lists
  EXPECT_EQ(sumCombinations(9, 45).size(), 1u);
  EXPECT_TRUE(sumCombinations(2, 18).empty());
  EXPECT_EQ(digitsOfCombinationsWithin(2, 10, 0, kAllDigits), static_cast<DigitMask>(kAllDigits & ~digitBit(5)));
}

}  // namespace
}  // namespace ks
