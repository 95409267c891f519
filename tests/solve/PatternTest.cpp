// Each killer technique on small boards: the pattern removes exactly the digits it should, and a near miss
// (the same board with one thing changed that breaks the pattern) removes nothing.
#include <gtest/gtest.h>

#include "killer/CageComparison.h"
#include "killer/Chains.h"
#include "killer/CommonPeer.h"
#include "killer/KillerSubset.h"
#include "killer/Leftovers.h"
#include "killer/Parity.h"
#include "solve/KillerFixture.h"

namespace ks {
namespace {

using test::FixtureCage;

using TechniqueFunction = bool (*)(SolverState&, NoRecords&);

// One board and its expected outcome. Cells are written rNcM counting from 1, and the three texts
// share that notation, so a case can be worked out by hand.
struct PatternCase {
  const char* name;
  TechniqueFunction technique;
  // A sum of 0 is used where only cage membership matters: with r1c6 and r2c2 caged, r2c2 sees
  // r1c6 as a cage-mate and r1c1 through box 1, so row 1's 5 hits it either way.
  std::vector<FixtureCage> cages;
  // Digits a cell starts with; a cell not named here starts with all nine.
  std::string_view candidates;
  // Compared as text, so order counts: column by column, top to bottom within a column, digits
  // ascending. That is why r2c3 stands before r1c4.
  std::string_view removed;  // empty: a near miss
};

// Row 1 without digit 5 except in r1c1 and r1c6 (used by the cage-mate case).
constexpr std::string_view kRowWithoutFive =
    "r1c2=12346789 r1c3=12346789 r1c4=12346789 r1c5=12346789 r1c7=12346789 r1c8=12346789 r1c9=12346789";

// Each pattern can be checked by arithmetic. Parity: the cages of 4 (1+3), 17 (8+9) and 11 use
// 2+1+1 of row 1's five odd digits. The cage of 6 holds two odd digits or none, so it takes none,
// keeping 2 and 4, and r1c9 takes the last odd one. Without the cage of 11, r1c5 and r1c6 can
// absorb the difference.
const std::vector<PatternCase>& cases() {
  // In the x-chain, digit 1 has two places in column 1 (r1c1, r5c1) and two in column 2 (r2c2,
  // r5c2). Each pair in one box cannot both be 1, so one of r1c1 and r2c2 is, and one of r5c1 and
  // r5c2 is; box 1, box 4 and row 5 lose their other 1s. A third place at r8c2 breaks this.
  static const std::vector<PatternCase> table = {
      // common-peer
      {"cage across two boxes clears the cells seeing both its places",
       commonPeer<NoRecords>,
       {{"r1c1 r2c5", 3}},
       "r1c1=12 r2c5=12",
       "r2c1-12 r2c2-12 r2c3-12 r1c4-12 r1c5-12 r1c6-12"},
      {"cage without a required digit", commonPeer<NoRecords>, {{"r1c1 r2c5", 7}}, "", ""},
      {"a row's two places seen by a cage-mate of one and a box-mate of the other",
       commonPeer<NoRecords>,
       {{"r1c6 r2c2", 0}},
       kRowWithoutFive,
       "r2c2-5"},
      {"the same row's places with the cage-mate out of the other's houses",
       commonPeer<NoRecords>,
       {{"r1c6 r5c2", 0}},
       kRowWithoutFive,
       ""},
      // cage-comparison
      {"a cage in the same row drops the sets meeting the other's only set",
       cageComparison<NoRecords>,
       {{"r1c1 r1c2", 4}, {"r1c3 r1c4", 10}},
       "",
       "r1c3-13579 r1c4-13579"},
      {"cages that do not all see each other",
       cageComparison<NoRecords>,
       {{"r1c1 r1c2", 4}, {"r1c3 r5c3", 10}},
       "",
       ""},
      // killer-subset
      {"naked: a cell of 1 2 and a cage that must hold 1 or 2 fill row 1's two places",
       killerSubset<NoRecords>,
       {{"r1c1 r1c2", 7}},
       "r1c1=1256 r1c2=1256 r1c9=12",
       "r1c3-12 r1c4-12 r1c5-12 r1c6-12 r1c7-12 r1c8-12"},
      {"naked near miss: the cell also holds 3",
       killerSubset<NoRecords>,
       {{"r1c1 r1c2", 7}},
       "r1c1=1256 r1c2=1256 r1c9=123",
       ""},
      {"hidden: 1 and 2 of row 1 only in a cage holding one of them and one cell",
       killerSubset<NoRecords>,
       {{"r1c1 r1c2", 9}},
       "r1c3=3456789 r1c4=3456789 r1c5=3456789 r1c6=3456789 r1c7=3456789 r1c8=3456789",
       "r1c1-34569 r1c2-34569 r1c9-3456789"},
      {"hidden near miss: the cage can hold both",
       killerSubset<NoRecords>,
       {{"r1c1 r1c2", 3}},
       "r1c3=3456789 r1c4=3456789 r1c5=3456789 r1c6=3456789 r1c7=3456789 r1c8=3456789",
       ""},
      // parity
      {"row 1's odd digits leave one cage no odd digit and the last cell one",
       parity<NoRecords>,
       {{"r1c1 r1c2", 4}, {"r1c3 r1c4", 17}, {"r1c5 r1c6", 11}, {"r1c7 r1c8", 6}},
       "",
       "r1c7-1356789 r1c8-1356789 r1c9-2468"},
      {"parity near miss: without the middle cage the count can be made up",
       parity<NoRecords>,
       {{"r1c1 r1c2", 4}, {"r1c3 r1c4", 17}, {"r1c7 r1c8", 6}},
       "",
       ""},
      // leftovers
      {"row 1 outside box 1 keeps what box 1 holds outside row 1",
       leftovers<NoRecords>,
       {},
       "r2c1=123456 r2c2=123456 r2c3=123456 r3c1=123456 r3c2=123456 r3c3=123456",
       "r1c4-789 r1c5-789 r1c6-789 r1c7-789 r1c8-789 r1c9-789"},
      {"leftovers near miss: one leftover cell still holds every digit",
       leftovers<NoRecords>,
       {},
       "r2c1=123456 r2c2=123456 r2c3=123456 r3c1=123456 r3c2=123456",
       ""},
      // chains
      {"x-chain over two columns and a row",
       chains<NoRecords>,
       {},
       "r2c1=23456789 r3c1=23456789 r4c1=23456789 r6c1=23456789 r7c1=23456789 r8c1=23456789 r9c1=23456789 "
       "r1c2=23456789 r3c2=23456789 r4c2=23456789 r6c2=23456789 r7c2=23456789 r8c2=23456789 r9c2=23456789",
       "r1c3-1 r2c3-1 r3c3-1 r4c3-1 r5c3-1 r6c3-1 r5c4-1 r5c5-1 r5c6-1 r5c7-1 r5c8-1 r5c9-1"},
      {"x-chain near miss: column 2 has a third place",
       chains<NoRecords>,
       {},
       "r2c1=23456789 r3c1=23456789 r4c1=23456789 r6c1=23456789 r7c1=23456789 r8c1=23456789 r9c1=23456789 "
       "r1c2=23456789 r3c2=23456789 r4c2=23456789 r6c2=23456789 r7c2=23456789 r9c2=23456789",
       ""},
  };
  return table;
}

TEST(KillerPatterns, EachPatternRemovesExactlyItsDigitsAndANearMissNothing) {
  // The checks below are EXPECTs carrying the case name, so one failing pattern does not hide the
  // others.
  for (const PatternCase& c : cases()) {
    const test::FixtureRun run = test::runOnFixture(c.cages, c.candidates, c.technique);
    EXPECT_EQ(run.removals, c.removed) << c.name;
    // The technique's report must agree with the board: progress claimed on a near miss fails even
    // when no digit went.
    EXPECT_EQ(run.reported, !c.removed.empty()) << c.name;
  }
}

}  // namespace
}  // namespace ks
