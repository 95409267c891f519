#include <gtest/gtest.h>

#include "subsets/NakedSubsets.h"
#include "subsets/SubsetCase.h"

namespace ks::test {
namespace {

const SubsetCase kNakedCases[] = {
    {"pair in rows 1 and 5 clears its column only, the cells lie in two boxes", 2, Board::AsStored, "c4r1=37 c4r5=37",
     "c4r0=1245689 c4r2=1245689 c4r3=1245689 c4r4=1245689 c4r6=1245689 c4r7=1245689 c4r8=1245689"},
    {"pair in rows 1 and 2 also clears the rest of their box", 2, Board::AsStored, "c4r1=37 c4r2=37",
     "c4r0=1245689 c4r3=1245689 c4r4=1245689 c4r5=1245689 c4r6=1245689 c4r7=1245689 c4r8=1245689 "
     "c3r0=1245689 c3r1=1245689 c3r2=1245689 c5r0=1245689 c5r1=1245689 c5r2=1245689"},
    {"pair sharing only a box is found by the box unit", 2, Board::AsStored, "c3r0=37 c5r2=37",
     "c4r0=1245689 c5r0=1245689 c3r1=1245689 c4r1=1245689 c5r1=1245689 c3r2=1245689 c4r2=1245689"},
    {"cells {1,2} and {1,3} unite three digits: no pair", 2, Board::AsStored, "c2r0=12 c2r3=13", ""},
    {"a solved cell never joins a pair", 2, Board::AsStored, "c2r0=1 c2r3=12", ""},
    {"triple {1,2} {2,3} {1,3}", 3, Board::AsStored, "c2r0=12 c2r4=23 c2r8=13",
     "c2r1=456789 c2r2=456789 c2r3=456789 c2r5=456789 c2r6=456789 c2r7=456789"},
    {"three cells {4,5} unite two digits: no triple", 3, Board::AsStored, "c6r0=45 c6r3=45 c6r7=45", ""},
    {"quad in rows 0, 1, 5 and 7", 4, Board::AsStored, "c1r0=12 c1r1=23 c1r5=34 c1r7=14",
     "c1r2=56789 c1r3=56789 c1r4=56789 c1r6=56789 c1r8=56789"},
    // The pair of rows 0 and 1 leaves row 2 with {3}; row 2 keeps its tally of 2, so it pairs with row 3.
    {"stale tally: rows 0..3 {1,2} {1,2} {1,3} {3,4}", 2, Board::AsStored, "c0r0=12 c0r1=12 c0r2=13 c0r3=34",
     "c0r2=3 c0r4=56789 c0r5=56789 c0r6=56789 c0r7=56789 c0r8=56789 "
     "c1r0=3456789 c2r0=3456789 c1r1=3456789 c2r1=3456789 c1r2=3456789 c2r2=3456789"},
    // Row 3 starts the column with four digits and stays out although the triple leaves it {4,5,6}, so rows 6..8
    // keep 4, 5 and 6. The box's own tally, taken later, lets it in.
    {"a cell that started with four digits stays out of the column's triples", 3, Board::AsStored,
     "c0r0=12 c0r1=23 c0r2=13 c0r3=1456 c0r4=45 c0r5=56",
     "c0r3=456 c0r6=456789 c0r7=456789 c0r8=456789 "
     "c1r0=456789 c2r0=456789 c1r1=456789 c2r1=456789 c1r2=456789 c2r2=456789 "
     "c1r3=123789 c2r3=123789 c1r4=123789 c2r4=123789 c1r5=123789 c2r5=123789"},
    {"a cell that started with five digits stays out of the column's quads", 4, Board::AsStored,
     "c0r0=12 c0r1=23 c0r2=34 c0r3=14 c0r4=12567 c0r5=56 c0r6=67 c0r7=58", "c0r4=567 c0r8=56789"},
    // Inside the box the positions run along its rows: (1,0) and (2,0) are tried before the column-0 pair, so
    // they fail while (1,0) still holds 1, and are not tried again once it has lost it.
    {"box positions in reading order decide which pair comes first", 2, Board::AsStored,
     "c1r0=13 c2r0=34 c0r1=12 c0r2=12",
     "c0r0=3456789 c0r3=3456789 c0r4=3456789 c0r5=3456789 c0r6=3456789 c0r7=3456789 c0r8=3456789 "
     "c1r0=3 c1r1=3456789 c2r1=3456789 c1r2=3456789 c2r2=3456789"},
    {"pair in row 4 found on the quarter-turned board", 2, Board::Turned, "c1r4=37 c6r4=37",
     "c0r4=1245689 c2r4=1245689 c3r4=1245689 c4r4=1245689 c5r4=1245689 c7r4=1245689 c8r4=1245689"},
    {"every digit open everywhere: nothing", 4, Board::AsStored, "", ""},
};

TEST(NakedSubsetSweep, CasesEndAsExpected) {
  for (const SubsetCase& c : kNakedCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(subsetSweepDifferences(c, plain(NakedSubsetSweep<NoRecords>)), "");
  }
}

}  // namespace
}  // namespace ks::test
