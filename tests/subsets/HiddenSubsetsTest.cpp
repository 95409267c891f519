/*
 * Runs one hidden-subset sweep per table row and compares the whole board with the expected one,
 * so a removal that strays outside the unit fails too. A case confines its digits by listing the
 * unit's other cells without them; cells left out hold all nine digits and may therefore be where
 * the subset hides.
 */
#include <gtest/gtest.h>

#include "subsets/HiddenSubsets.h"
#include "subsets/SubsetCase.h"

namespace ks::test {
namespace {

// In the first triple, digit 1 is open in rows 1 and 9, digit 2 in rows 1 and 5, digit 3 in rows 5
// and 9: three digits in three cells, which lose 5, 6 and 7. In the shared-cell case the digits
// also cover three cells, but row 9 holds only the 2 of them, so nothing is removed. An empty last
// field means the sweep must leave the board alone.
const SubsetCase kHiddenCases[] = {
    {"digits 4 and 8 only in rows 3 and 7", 2, Board::AsStored,
     "r1c4=1235679 r2c4=1235679 r4c4=1235679 r5c4=1235679 r6c4=1235679 r8c4=1235679 r9c4=1235679", "r3c4=48 r7c4=48"},
    {"digits 4 and 8 only in two cells of one box", 2, Board::AsStored,
     "r1c5=1235679 r1c6=1235679 r2c4=1235679 r2c5=1235679 r2c6=1235679 r3c4=1235679 r3c5=1235679", "r1c4=48 r3c6=48"},
    {"a digit open in one cell never joins a pair", 2, Board::AsStored,
     "r1c3=125 r2c3=26 r3c3=3456789 r4c3=3456789 r5c3=3456789 r6c3=3456789 r7c3=3456789 r8c3=3456789 "
     "r9c3=3456789",
     ""},
    {"triple 1, 2, 3 in {1,2,5} {2,3,6} {1,3,7}", 3, Board::AsStored,
     "r1c7=125 r5c7=236 r9c7=137 r2c7=456789 r3c7=456789 r4c7=456789 r6c7=456789 r7c7=456789 r8c7=456789",
     "r1c7=12 r5c7=23 r9c7=13"},
    {"shared-cell test drops a triple whose cell {2,7} holds one of its digits", 3, Board::AsStored,
     "r1c7=1235 r5c7=136 r9c7=27 r2c7=456789 r3c7=456789 r4c7=456789 r6c7=456789 r7c7=456789 r8c7=456789", ""},
    {"three digits in the same two cells: no triple", 3, Board::AsStored,
     "r3c5=1234 r7c5=1235 r1c5=456789 r2c5=456789 r4c5=456789 r5c5=456789 r6c5=456789 r8c5=456789 "
     "r9c5=456789",
     ""},
    // After the triple {1,2,3} digit 4 is open only in rows 4 and 5, but its tally of 4 keeps {4,5,6} out.
    {"a digit that started in four cells stays out of the column's triples", 3, Board::AsStored,
     "r1c1=124 r2c1=234 r3c1=13 r4c1=458 r5c1=468 r6c1=569 r7c1=789 r8c1=789 r9c1=789", "r1c1=12 r2c1=23"},
    {"quad 1..4 in {1,2,5} {2,3,6} {3,4,7} {1,4,9}", 4, Board::AsStored,
     "r1c6=125 r3c6=236 r5c6=347 r7c6=149 r2c6=56789 r4c6=56789 r6c6=56789 r8c6=56789 r9c6=56789",
     "r1c6=12 r3c6=23 r5c6=34 r7c6=14"},
    // The pair {1,2} takes 3 from row 3; digit 3 keeps its tally of 2, so {3,4} is applied to rows 1 and 2
    // although row 2 holds only 4 of it (pairs make no shared-cell test).
    {"stale tally: rows 1..4 {3,4,9} {4,8} {1,2,3} {1,2,7}", 2, Board::AsStored,
     "r1c1=349 r2c1=48 r3c1=123 r4c1=127 r5c1=56789 r6c1=56789 r7c1=56789 r8c1=56789 r9c1=56789",
     "r1c1=34 r2c1=4 r3c1=12 r4c1=12"},
    {"pair in row 8 found on the quarter-turned board", 2, Board::Turned,
     "r8c2=1235679 r8c3=1235679 r8c4=1235679 r8c5=1235679 r8c6=1235679 r8c7=1235679 r8c8=1235679", "r8c1=48 r8c9=48"},
    {"every digit open everywhere: nothing", 4, Board::AsStored, "", ""},
};

// An empty string means no cell differs; otherwise the failure prints each differing cell with its
// found and expected digits, under the case name from the trace.
TEST(HiddenSubsetSweep, CasesEndAsExpected) {
  for (const SubsetCase& c : kHiddenCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(subsetSweepDifferences(c, plain(HiddenSubsetSweep<NoRecords>)), "");
  }
}

}  // namespace
}  // namespace ks::test
