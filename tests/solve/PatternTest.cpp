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

struct PatternCase {
  const char* name;
  TechniqueFunction technique;
  std::vector<FixtureCage> cages;
  std::string_view candidates;
  std::string_view removed;  // empty: a near miss
};

// Row 0 without digit 5 except in c0r0 and c5r0 (used by the cage-mate case).
constexpr std::string_view kRowWithoutFive =
    "c1r0=12346789 c2r0=12346789 c3r0=12346789 c4r0=12346789 c6r0=12346789 c7r0=12346789 c8r0=12346789";

const std::vector<PatternCase>& cases() {
  static const std::vector<PatternCase> table = {
      // common-peer
      {"cage across two boxes clears the cells seeing both its places",
       commonPeer<NoRecords>,
       {{"c0r0 c4r1", 3}},
       "c0r0=12 c4r1=12",
       "c0r1-12 c1r1-12 c2r1-12 c3r0-12 c4r0-12 c5r0-12"},
      {"cage without a required digit", commonPeer<NoRecords>, {{"c0r0 c4r1", 7}}, "", ""},
      {"a row's two places seen by a cage-mate of one and a box-mate of the other",
       commonPeer<NoRecords>,
       {{"c5r0 c1r1", 0}},
       kRowWithoutFive,
       "c1r1-5"},
      {"the same row's places with the cage-mate out of the other's houses",
       commonPeer<NoRecords>,
       {{"c5r0 c1r4", 0}},
       kRowWithoutFive,
       ""},
      // cage-comparison
      {"a cage in the same row drops the sets meeting the other's only set",
       cageComparison<NoRecords>,
       {{"c0r0 c1r0", 4}, {"c2r0 c3r0", 10}},
       "",
       "c2r0-13579 c3r0-13579"},
      {"cages that do not all see each other",
       cageComparison<NoRecords>,
       {{"c0r0 c1r0", 4}, {"c2r0 c2r4", 10}},
       "",
       ""},
      // killer-subset
      {"naked: a cell of 1 2 and a cage that must hold 1 or 2 fill row 0's two places",
       killerSubset<NoRecords>,
       {{"c0r0 c1r0", 7}},
       "c0r0=1256 c1r0=1256 c8r0=12",
       "c2r0-12 c3r0-12 c4r0-12 c5r0-12 c6r0-12 c7r0-12"},
      {"naked near miss: the cell also holds 3",
       killerSubset<NoRecords>,
       {{"c0r0 c1r0", 7}},
       "c0r0=1256 c1r0=1256 c8r0=123",
       ""},
      {"hidden: 1 and 2 of row 0 only in a cage holding one of them and one cell",
       killerSubset<NoRecords>,
       {{"c0r0 c1r0", 9}},
       "c2r0=3456789 c3r0=3456789 c4r0=3456789 c5r0=3456789 c6r0=3456789 c7r0=3456789",
       "c0r0-34569 c1r0-34569 c8r0-3456789"},
      {"hidden near miss: the cage can hold both",
       killerSubset<NoRecords>,
       {{"c0r0 c1r0", 3}},
       "c2r0=3456789 c3r0=3456789 c4r0=3456789 c5r0=3456789 c6r0=3456789 c7r0=3456789",
       ""},
      // parity
      {"row 0's odd digits leave one cage no odd digit and the last cell one",
       parity<NoRecords>,
       {{"c0r0 c1r0", 4}, {"c2r0 c3r0", 17}, {"c4r0 c5r0", 11}, {"c6r0 c7r0", 6}},
       "",
       "c6r0-1356789 c7r0-1356789 c8r0-2468"},
      {"parity near miss: without the middle cage the count can be made up",
       parity<NoRecords>,
       {{"c0r0 c1r0", 4}, {"c2r0 c3r0", 17}, {"c6r0 c7r0", 6}},
       "",
       ""},
      // leftovers
      {"row 0 outside box 0 keeps what box 0 holds outside row 0",
       leftovers<NoRecords>,
       {},
       "c0r1=123456 c1r1=123456 c2r1=123456 c0r2=123456 c1r2=123456 c2r2=123456",
       "c3r0-789 c4r0-789 c5r0-789 c6r0-789 c7r0-789 c8r0-789"},
      {"leftovers near miss: one leftover cell still holds every digit",
       leftovers<NoRecords>,
       {},
       "c0r1=123456 c1r1=123456 c2r1=123456 c0r2=123456 c1r2=123456",
       ""},
      // chains
      {"x-chain over two columns and a row",
       chains<NoRecords>,
       {},
       "c0r1=23456789 c0r2=23456789 c0r3=23456789 c0r5=23456789 c0r6=23456789 c0r7=23456789 c0r8=23456789 "
       "c1r0=23456789 c1r2=23456789 c1r3=23456789 c1r5=23456789 c1r6=23456789 c1r7=23456789 c1r8=23456789",
       "c2r0-1 c2r1-1 c2r2-1 c2r3-1 c2r4-1 c2r5-1 c3r4-1 c4r4-1 c5r4-1 c6r4-1 c7r4-1 c8r4-1"},
      {"x-chain near miss: column 1 has a third place",
       chains<NoRecords>,
       {},
       "c0r1=23456789 c0r2=23456789 c0r3=23456789 c0r5=23456789 c0r6=23456789 c0r7=23456789 c0r8=23456789 "
       "c1r0=23456789 c1r2=23456789 c1r3=23456789 c1r5=23456789 c1r6=23456789 c1r8=23456789",
       ""},
  };
  return table;
}

TEST(KillerPatterns, EachPatternRemovesExactlyItsDigitsAndANearMissNothing) {
  for (const PatternCase& c : cases()) {
    const test::FixtureRun run = test::runOnFixture(c.cages, c.candidates, c.technique);
    EXPECT_EQ(run.removals, c.removed) << c.name;
    EXPECT_EQ(run.reported, !c.removed.empty()) << c.name;
  }
}

}  // namespace
}  // namespace ks
