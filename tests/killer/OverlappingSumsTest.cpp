// The searches of overlapping-sums on small patterns and their near misses, cells named as a reader names them.
// The pattern, from a board whose row 1 holds 1..9 in order and rows 2 and 3 start 4 and 7: row 1's innies
// r1c8 + r1c9 = 17 and the cage r1c9 + r2c9 + r3c9 = 18 (9 + 3 + 6) share r1c9. Alone, each lets r1c9 be 8 or 9:
// the innies with r1c8 = 9 or 8, the cage with 1 + 9 or 3 + 6 beside it. Together, r1c9 = 8 puts 9 in r1c8 and
// in r3c9, which share box 3: only r1c9 = 9 is left.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Cell.h"
#include "core/DigitText.h"
#include "killer/CageCompletion.h"
#include "killer/JointSum.h"
#include "support/TestSupport.h"

namespace ks {
namespace {

using test::digits;

// Whether two cells share a column, a row or a box (the cages of the cases are added by hand).
bool shareHouse(const std::string& a, const std::string& b) {
  const Cell x = *Cell::parse(a), y = *Cell::parse(b);
  return x.column == y.column || x.row == y.row || (x.column / 3 == y.column / 3 && x.row / 3 == y.row / 3);
}

struct JointCase {
  const char* name;
  std::vector<std::string> cells;
  std::vector<std::string> candidates;
  std::vector<std::array<int, 2>> signs;  // per cell, its sign in either sum
  std::array<int, 2> targets;
  std::vector<std::pair<int, int>> apart;  // pairs of cells that need not differ although they share a house
  long budget;
  SumSearch result;
  std::vector<std::string> kept;
};

TEST(JointSum, BothSumsAtOnce) {
  const std::vector<std::string> cells{"r1c8", "r1c9", "r2c9", "r3c9"};
  const std::vector<std::array<int, 2>> signs{{1, 0}, {1, 1}, {0, 1}, {0, 1}};
  const std::vector<JointCase> cases{
      {"the shared cell must suit both",
       cells,
       {"89", "89", "13", "69"},
       signs,
       {17, 18},
       {},
       100000,
       SumSearch::Found,
       {"8", "9", "3", "6"}},
      // If r1c8 and r3c9 could hold the same digit (they cannot on a board), 8 + 9 and 8 + 1 + 9 would do.
      {"near miss: the cells that collide need not differ",
       cells,
       {"89", "89", "13", "69"},
       signs,
       {17, 18},
       {{0, 3}},
       100000,
       SumSearch::Found,
       {"89", "89", "13", "69"}},
      // With 4 open in r2c9 the cage has 8 + 4 + 6 for r1c9 = 8, clear of r1c8's 9: r1c9 keeps both; what goes is
      // 1 + 9, which only r1c9 = 8 could have used.
      {"near miss: another completion for the same digit",
       cells,
       {"89", "89", "134", "69"},
       signs,
       {17, 18},
       {},
       100000,
       SumSearch::Found,
       {"89", "89", "34", "6"}},
      {"no assignment at all",
       cells,
       {"89", "89", "13", "69"},
       signs,
       {17, 30},
       {},
       100000,
       SumSearch::None,
       {"", "", "", ""}},
      // r1c8 - r1c9 = -1 (an innie less an outie) beside the same cage: r1c9 = 9 puts 8 in r1c8.
      {"a signed sum",
       cells,
       {"789", "89", "13", "69"},
       {{1, 0}, {-1, 1}, {0, 1}, {0, 1}},
       {-1, 18},
       {},
       100000,
       SumSearch::Found,
       {"78", "89", "13", "69"}},
      {"a spent budget removes nothing",
       cells,
       {"89", "89", "13", "69"},
       signs,
       {17, 18},
       {},
       3,
       SumSearch::GaveUp,
       {"89", "89", "13", "69"}},
  };
  for (const JointCase& c : cases) {
    std::vector<JointCell> joint(c.cells.size());
    for (std::size_t i = 0; i < c.cells.size(); ++i) {
      joint[i].candidates = digits(c.candidates[i]);
      joint[i].sign = {static_cast<std::int8_t>(c.signs[i][0]), static_cast<std::int8_t>(c.signs[i][1])};
      for (std::size_t j = 0; j < c.cells.size(); ++j) {
        bool differ = j != i && (shareHouse(c.cells[i], c.cells[j]) || (c.signs[i][1] != 0 && c.signs[j][1] != 0));
        for (const auto& [a, b] : c.apart)
          if ((a == static_cast<int>(i) && b == static_cast<int>(j)) ||
              (b == static_cast<int>(i) && a == static_cast<int>(j)))
            differ = false;
        if (differ) joint[i].differ = static_cast<std::uint16_t>(joint[i].differ | (1u << j));
      }
    }
    std::vector<DigitMask> supports(c.cells.size());
    EXPECT_EQ(jointSumSupports(joint, c.targets, supports, c.budget), c.result) << c.name;
    for (std::size_t i = 0; i < c.cells.size(); ++i)
      EXPECT_EQ(digitText(supports[i]), c.kept[i]) << c.name << " " << c.cells[i];
  }
}

// The innies r1c8 + r1c9 = 17 with the cages they lie in: r1c9's cage r1c9 + r2c9 + r3c9 = 18 and r1c8's cage
// r1c8 + r2c8 = 10 (8 + 2).
struct CompletionCase {
  const char* name;
  std::array<std::string, 2> group;  // candidates of r1c8, r1c9
  std::array<std::string, 2> rest;   // candidates of r2c9, r3c9
  bool r3c9SeesR1c8;
  SumSearch result;
  std::array<std::string, 2> kept;
};

TEST(CageCompletion, EachCageMustComplete) {
  const std::vector<CompletionCase> cases{
      {"r1c9 = 8 leaves its cage 1 + 9 only, and 9 is r1c8's",
       {"89", "89"},
       {"13", "69"},
       true,
       SumSearch::Found,
       {"8", "9"}},
      {"near miss: the cell that would take 9 does not see r1c8",
       {"89", "89"},
       {"13", "69"},
       false,
       SumSearch::Found,
       {"89", "89"}},
      {"near miss: 4 + 6 completes the cage as well",
       {"89", "89"},
       {"134", "69"},
       true,
       SumSearch::Found,
       {"89", "89"}},
      {"no cage completes", {"89", "89"}, {"12", "12"}, true, SumSearch::None, {"", ""}},
  };
  for (const CompletionCase& c : cases) {
    std::array<SignedCell, 2> group{};
    group[0] = {digits(c.group[0]), 1, 0b10};  // r1c8, r1c9 share row 1
    group[1] = {digits(c.group[1]), 1, 0b01};
    std::array<CageRest, 2> cages{};
    cages[0].target = 18;
    cages[0].groupCells = 0b10;
    cages[0].size = 2;
    cages[0].candidates = {digits(c.rest[0]), digits(c.rest[1])};
    // Both see r1c9 (their cage, column 9) and r2c9 sees r1c8 (box 3).
    cages[0].sees = {0b11, static_cast<std::uint16_t>(c.r3c9SeesR1c8 ? 0b11 : 0b10)};
    cages[1].target = 10;
    cages[1].groupCells = 0b01;
    cages[1].size = 1;
    cages[1].candidates = {digits("12")};
    cages[1].sees = {0b11};  // r2c8: r1c8's cage, box 3 with r1c9
    std::array<DigitMask, 2> supports{};
    EXPECT_EQ(cageCompletionSupports(group, 17, cages, supports, 100000), c.result) << c.name;
    EXPECT_EQ(digitText(supports[0]), c.kept[0]) << c.name << " r1c8";
    EXPECT_EQ(digitText(supports[1]), c.kept[1]) << c.name << " r1c9";
  }
}

TEST(CageCompletion, ASpentBudgetRemovesNothing) {
  const std::array<SignedCell, 2> group{SignedCell{digits("89"), 1, 0b10}, SignedCell{digits("89"), 1, 0b01}};
  CageRest cage;
  cage.target = 18;
  cage.groupCells = 0b10;
  cage.size = 2;
  cage.candidates = {digits("13"), digits("69")};
  cage.sees = {0b11, 0b11};
  std::array<DigitMask, 2> supports{};
  EXPECT_EQ(cageCompletionSupports(group, 17, {&cage, 1}, supports, 2), SumSearch::GaveUp);
  EXPECT_EQ(digitText(supports[0]), "89");
  EXPECT_EQ(digitText(supports[1]), "89");
}

}  // namespace
}  // namespace ks
