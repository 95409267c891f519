#include <gtest/gtest.h>

#include "subsets/NakedSubsets.h"
#include "subsets/SubsetCase.h"

namespace ks::test {
namespace {

const SubsetCase kNakedCases[] = {
    {"pair in rows 2 and 6 clears its column only, the cells lie in two boxes", 2, Board::AsStored, "r2c5=37 r6c5=37",
     "r1c5=1245689 r3c5=1245689 r4c5=1245689 r5c5=1245689 r7c5=1245689 r8c5=1245689 r9c5=1245689"},
    {"pair in rows 2 and 3 also clears the rest of their box", 2, Board::AsStored, "r2c5=37 r3c5=37",
     "r1c5=1245689 r4c5=1245689 r5c5=1245689 r6c5=1245689 r7c5=1245689 r8c5=1245689 r9c5=1245689 "
     "r1c4=1245689 r2c4=1245689 r3c4=1245689 r1c6=1245689 r2c6=1245689 r3c6=1245689"},
    {"pair sharing only a box is found by the box unit", 2, Board::AsStored, "r1c4=37 r3c6=37",
     "r1c5=1245689 r1c6=1245689 r2c4=1245689 r2c5=1245689 r2c6=1245689 r3c4=1245689 r3c5=1245689"},
    {"cells {1,2} and {1,3} unite three digits: no pair", 2, Board::AsStored, "r1c3=12 r4c3=13", ""},
    {"a solved cell never joins a pair", 2, Board::AsStored, "r1c3=1 r4c3=12", ""},
    {"triple {1,2} {2,3} {1,3}", 3, Board::AsStored, "r1c3=12 r5c3=23 r9c3=13",
     "r2c3=456789 r3c3=456789 r4c3=456789 r6c3=456789 r7c3=456789 r8c3=456789"},
    {"three cells {4,5} unite two digits: no triple", 3, Board::AsStored, "r1c7=45 r4c7=45 r8c7=45", ""},
    {"quad in rows 1, 2, 6 and 8", 4, Board::AsStored, "r1c2=12 r2c2=23 r6c2=34 r8c2=14",
     "r3c2=56789 r4c2=56789 r5c2=56789 r7c2=56789 r9c2=56789"},
    // The pair of rows 1 and 2 leaves row 3 with {3}; row 3 keeps its tally of 2, so it pairs with row 4.
    {"stale tally: rows 1..4 {1,2} {1,2} {1,3} {3,4}", 2, Board::AsStored, "r1c1=12 r2c1=12 r3c1=13 r4c1=34",
     "r3c1=3 r5c1=56789 r6c1=56789 r7c1=56789 r8c1=56789 r9c1=56789 "
     "r1c2=3456789 r1c3=3456789 r2c2=3456789 r2c3=3456789 r3c2=3456789 r3c3=3456789"},
    // Row 4 starts the column with four digits and stays out although the triple leaves it {4,5,6}, so rows 7..9
    // keep 4, 5 and 6. The box's own tally, taken later, lets it in.
    {"a cell that started with four digits stays out of the column's triples", 3, Board::AsStored,
     "r1c1=12 r2c1=23 r3c1=13 r4c1=1456 r5c1=45 r6c1=56",
     "r4c1=456 r7c1=456789 r8c1=456789 r9c1=456789 "
     "r1c2=456789 r1c3=456789 r2c2=456789 r2c3=456789 r3c2=456789 r3c3=456789 "
     "r4c2=123789 r4c3=123789 r5c2=123789 r5c3=123789 r6c2=123789 r6c3=123789"},
    {"a cell that started with five digits stays out of the column's quads", 4, Board::AsStored,
     "r1c1=12 r2c1=23 r3c1=34 r4c1=14 r5c1=12567 r6c1=56 r7c1=67 r8c1=58", "r5c1=567 r9c1=56789"},
    // Inside the box the positions run along its rows: r1c2 and r1c3 are tried before the column-1 pair, so
    // they fail while r1c2 still holds 1, and are not tried again once it has lost it.
    {"box positions in reading order decide which pair comes first", 2, Board::AsStored,
     "r1c2=13 r1c3=34 r2c1=12 r3c1=12",
     "r1c1=3456789 r4c1=3456789 r5c1=3456789 r6c1=3456789 r7c1=3456789 r8c1=3456789 r9c1=3456789 "
     "r1c2=3 r2c2=3456789 r2c3=3456789 r3c2=3456789 r3c3=3456789"},
    {"pair in row 5 found on the quarter-turned board", 2, Board::Turned, "r5c2=37 r5c7=37",
     "r5c1=1245689 r5c3=1245689 r5c4=1245689 r5c5=1245689 r5c6=1245689 r5c8=1245689 r5c9=1245689"},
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
