#include <gtest/gtest.h>

#include "subsets/HiddenSubsets.h"
#include "subsets/SubsetCase.h"

namespace ks::test {
namespace {

const SubsetCase kHiddenCases[] = {
    {"digits 4 and 8 only in rows 2 and 6", 2, Board::AsStored,
     "c3r0=1235679 c3r1=1235679 c3r3=1235679 c3r4=1235679 c3r5=1235679 c3r7=1235679 c3r8=1235679", "c3r2=48 c3r6=48"},
    {"digits 4 and 8 only in two cells of one box", 2, Board::AsStored,
     "c4r0=1235679 c5r0=1235679 c3r1=1235679 c4r1=1235679 c5r1=1235679 c3r2=1235679 c4r2=1235679", "c3r0=48 c5r2=48"},
    {"a digit open in one cell never joins a pair", 2, Board::AsStored,
     "c2r0=125 c2r1=26 c2r2=3456789 c2r3=3456789 c2r4=3456789 c2r5=3456789 c2r6=3456789 c2r7=3456789 "
     "c2r8=3456789",
     ""},
    {"triple 1, 2, 3 in {1,2,5} {2,3,6} {1,3,7}", 3, Board::AsStored,
     "c6r0=125 c6r4=236 c6r8=137 c6r1=456789 c6r2=456789 c6r3=456789 c6r5=456789 c6r6=456789 c6r7=456789",
     "c6r0=12 c6r4=23 c6r8=13"},
    {"shared-cell test drops a triple whose cell {2,7} holds one of its digits", 3, Board::AsStored,
     "c6r0=1235 c6r4=136 c6r8=27 c6r1=456789 c6r2=456789 c6r3=456789 c6r5=456789 c6r6=456789 c6r7=456789", ""},
    {"three digits in the same two cells: no triple", 3, Board::AsStored,
     "c4r2=1234 c4r6=1235 c4r0=456789 c4r1=456789 c4r3=456789 c4r4=456789 c4r5=456789 c4r7=456789 "
     "c4r8=456789",
     ""},
    // After the triple {1,2,3} digit 4 is open only in rows 3 and 4, but its tally of 4 keeps {4,5,6} out.
    {"a digit that started in four cells stays out of the column's triples", 3, Board::AsStored,
     "c0r0=124 c0r1=234 c0r2=13 c0r3=458 c0r4=468 c0r5=569 c0r6=789 c0r7=789 c0r8=789", "c0r0=12 c0r1=23"},
    {"quad 1..4 in {1,2,5} {2,3,6} {3,4,7} {1,4,9}", 4, Board::AsStored,
     "c5r0=125 c5r2=236 c5r4=347 c5r6=149 c5r1=56789 c5r3=56789 c5r5=56789 c5r7=56789 c5r8=56789",
     "c5r0=12 c5r2=23 c5r4=34 c5r6=14"},
    // The pair {1,2} takes 3 from row 2; digit 3 keeps its tally of 2, so {3,4} is applied to rows 0 and 1
    // although row 1 holds only 4 of it (pairs make no shared-cell test).
    {"stale tally: rows 0..3 {3,4,9} {4,8} {1,2,3} {1,2,7}", 2, Board::AsStored,
     "c0r0=349 c0r1=48 c0r2=123 c0r3=127 c0r4=56789 c0r5=56789 c0r6=56789 c0r7=56789 c0r8=56789",
     "c0r0=34 c0r1=4 c0r2=12 c0r3=12"},
    {"pair in row 7 found on the quarter-turned board", 2, Board::Turned,
     "c1r7=1235679 c2r7=1235679 c3r7=1235679 c4r7=1235679 c5r7=1235679 c6r7=1235679 c7r7=1235679", "c0r7=48 c8r7=48"},
    {"every digit open everywhere: nothing", 4, Board::AsStored, "", ""},
};

TEST(HiddenSubsetSweep, CasesEndAsExpected) {
  for (const SubsetCase& c : kHiddenCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(subsetSweepDifferences(c, plain(HiddenSubsetSweep<NoRecords>)), "");
  }
}

}  // namespace
}  // namespace ks::test
