// The union of the accepted sets, taken over whole registers, is the union of the listed sets that pass the
// two tests one by one; the padding past a list's end adds nothing, also when nothing is required.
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

TEST(SumCombinations, ListsHoldEverySetOfTheirSizeAndSum) {
  EXPECT_EQ(sumCombinations(2, 3).size(), 1u);    // 1 + 2
  EXPECT_EQ(sumCombinations(4, 20).size(), 12u);  // the longest lists
  EXPECT_EQ(sumCombinations(9, 45).size(), 1u);
  EXPECT_TRUE(sumCombinations(2, 18).empty());
  EXPECT_EQ(digitsOfCombinationsWithin(2, 10, 0, kAllDigits), static_cast<DigitMask>(kAllDigits & ~digitBit(5)));
}

}  // namespace
}  // namespace ks
