/*
 * Compares two routines that turn digits per cell into cells per digit with a bit-by-bit
 * reference, on random and on single-bit input, and checks that adding a column to a CellSet
 * equals adding its cells one by one.
 */
#include <random>

#include <gtest/gtest.h>

#include "core/CellSet.h"
#include "core/DigitPlaces.h"

namespace ks {
namespace {

// Reads bits 1 to 9 alone, so a set bit 0 leaves no trace. A 7 open at positions 0 and 3 gives
// places[7] = 0x009.
PlacesOfDigits placesOneByOne(const std::array<DigitMask, kSide>& open) {
  PlacesOfDigits places{};
  for (int p = 0; p < kSide; ++p)
    for (int d = 1; d <= 9; ++d)
      if ((open[p] & digitBit(d)) != 0) places[d] = static_cast<PlaceBits>(places[d] | (1u << p));
  return places;
}

TEST(PlacesOfDigits, MatchesTestingEveryCellAndDigit) {
  // The fixed seed gives the same masks on a rerun, so the round in a failure message can be found
  // again.
  std::mt19937 rng(7);
  // Random masks, plus bit 0 (slot 0) set at random: it must never show up as a digit.
  std::uniform_int_distribution<int> mask(0, 0x3FF);
  for (int round = 0; round < 5000; ++round) {
    std::array<DigitMask, kSide> open{};
    for (DigitMask& m : open) m = static_cast<DigitMask>(mask(rng));
    ASSERT_EQ(placesOfDigits(open), placesOneByOne(open)) << "round " << round;
    ASSERT_EQ(placesOfDigitsPortable(open), placesOneByOne(open)) << "round " << round;
  }
}

TEST(PlacesOfDigits, SingleBitsLandInTheirPlace) {
  for (int p = 0; p < kSide; ++p) {
    for (int d = 1; d <= 9; ++d) {
      std::array<DigitMask, kSide> open{};
      open[p] = digitBit(d);
      PlacesOfDigits expected{};
      expected[d] = static_cast<PlaceBits>(1u << p);
      EXPECT_EQ(placesOfDigits(open), expected) << "place " << p << " digit " << d;
      EXPECT_EQ(placesOfDigitsPortable(open), expected) << "place " << p << " digit " << d;
    }
  }
}

TEST(CellSet, AddColumnAddsTheSameCellsAsOneByOne) {
  for (int x = 0; x < kSide; ++x) {
    // All rows, row 0 alone, row 8 alone, then the odd rows and the even rows.
    for (unsigned rows : {0x1FFu, 0x001u, 0x100u, 0x0AAu, 0x155u}) {
      CellSet byColumn;
      byColumn.addColumn(x, static_cast<std::uint16_t>(rows));
      CellSet byCell;
      for (int y = 0; y < kSide; ++y)
        if ((rows & (1u << y)) != 0) byCell.add(cellIndex(x, y));
      EXPECT_EQ(byColumn.low, byCell.low) << "column " << x << " rows " << rows;
      EXPECT_EQ(byColumn.high, byCell.high) << "column " << x << " rows " << rows;
    }
  }
}

}  // namespace
}  // namespace ks
