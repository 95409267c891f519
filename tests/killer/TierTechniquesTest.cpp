// Each technique of the tier on a small pattern and its near miss. The puzzles are cut from one solved grid,
// digit(row, column) = (3 row + row / 3 + column) mod 9 + 1, so that row 1 holds 1..9 in order: a few cages
// as the case says, every other cell a cage of its own with its digit as sum.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Cell.h"
#include "core/DeductionLog.h"
#include "killer/CagePermutations.h"
#include "killer/CageSplit.h"
#include "killer/InnieOutieDifference.h"
#include "killer/MinMax.h"
#include "killer/Wide45.h"
#include "support/TestSupport.h"

namespace ks {
namespace {

int gridDigit(int column, int row) { return (3 * row + row / 3 + column) % 9 + 1; }

// Cells by name ("r1c8"), cages as lists of cells; the rest single cells.
std::unique_ptr<SolverState> puzzleWith(const std::vector<std::vector<std::string>>& cages) {
  Puzzle puzzle;
  int next = 0;
  std::array<int, kCells> cageOf{};
  for (const auto& cage : cages) {
    ++next;
    for (const std::string& name : cage) {
      cageOf[static_cast<std::size_t>(Cell::parse(name)->index())] = next;
    }
  }
  for (int cell = 0; cell < kCells; ++cell)
    if (cageOf[static_cast<std::size_t>(cell)] == 0) cageOf[static_cast<std::size_t>(cell)] = ++next;
  for (int cell = 0; cell < kCells; ++cell) {
    const int c = cageOf[static_cast<std::size_t>(cell)];
    puzzle.cageMap.cells()[cell] = static_cast<std::uint8_t>(c);
    puzzle.cageSums[c] += gridDigit(cell / kSide, cell % kSide);
  }
  puzzle.cageCount = next;
  auto state = std::make_unique<SolverState>();
  setPuzzle(*state, puzzle);
  resetCandidates(*state);
  return state;
}

using TechniqueRun = std::function<bool(SolverState&, DeductionLog&)>;

struct TechniqueCase {
  const char* name;
  TechniqueRun run;
  std::vector<std::vector<std::string>> cages;
  const char* setup;                                        // candidates before, test::setCells notation
  std::vector<std::pair<std::string, std::string>> expect;  // cell name -> open digits after
};

// setCells takes cells by name: "r2c8=12". Only the cells of the pattern are looked at: the other
// groups of the made-up puzzle take digits elsewhere.
TEST(TierTechniques, PatternsAndNearMisses) {
  const TechniqueRun permutations = [](SolverState& s, DeductionLog& l) { return cagePermutations(s, l); };
  const TechniqueRun split = [](SolverState& s, DeductionLog& l) { return cageSplit(s, l); };
  const TechniqueRun difference = [](SolverState& s, DeductionLog& l) { return innieOutieDifference(s, l); };
  const TechniqueRun wide = [](SolverState& s, DeductionLog& l) { return wide45(s, l); };
  const TechniqueRun minmax = [](SolverState& s, DeductionLog& l) { return minMax(s, l); };
  const std::vector<TechniqueCase> cases{
      // Cage r1c1+r1c2+r1c3 = 1+2+3 = 6 with r1c1, r1c2 down to {1,2}: r1c3 can only be 3.
      {"permutations: two cells hold 1,2",
       permutations,
       {{"r1c1", "r1c2", "r1c3"}},
       "r1c1=12 r1c2=12",
       {{"r1c3", "3"}, {"r1c1", "12"}}},
      {"permutations near miss: every digit spreads",
       permutations,
       {{"r1c1", "r1c2", "r1c3"}},
       "r1c1=12 r1c2=123 r1c3=123",
       {{"r1c3", "123"}}},
      // Row 1: cage r1c1..r1c7 (28) inside; cage r1c8+r1c9+r2c8 (8+9+2 = 19) sticks out: the two innies make
      // 45 - 28 = 17, so r2c8 = 19 - 17 = 2.
      {"split: the innies are part of one cage",
       split,
       {{"r1c1", "r1c2", "r1c3", "r1c4", "r1c5", "r1c6", "r1c7"}, {"r1c8", "r1c9", "r2c8"}},
       "",
       {{"r2c8", "2"}}},
      // The same innies in two cages r1c8+r2c8 (10) and r1c9+r2c9 (12): r1c8 + r1c9 = 17 leaves each part 8 or 9,
      // so r2c8 is 10 - 8 or 10 - 9 and r2c9 12 - 9 or 12 - 8.
      {"split: the innies lie in two cages",
       split,
       {{"r1c1", "r1c2", "r1c3", "r1c4", "r1c5", "r1c6", "r1c7"}, {"r1c8", "r2c8"}, {"r1c9", "r2c9"}},
       "",
       {{"r2c8", "12"}, {"r2c9", "34"}}},
      {"split near miss: every part sum is completed",
       split,
       {{"r1c1", "r1c2", "r1c3", "r1c4", "r1c5", "r1c6", "r1c7"}, {"r1c8", "r2c8"}, {"r1c9", "r2c9"}},
       "r1c8=89 r1c9=89 r2c8=12 r2c9=34",
       {{"r1c8", "89"}, {"r2c8", "12"}, {"r2c9", "34"}}},
      // Row 1 less the cages at least half inside it (r1c1..r1c7 = 28, r1c9+r2c9 = 9 + 3 = 12): r1c8 - r2c9 =
      // 45 - 40 = 5; with r1c8 in {8,9} and r2c9 in {3,6} only 8 - 3 fits.
      {"difference: one innie minus one outie",
       difference,
       {{"r1c1", "r1c2", "r1c3", "r1c4", "r1c5", "r1c6", "r1c7"}, {"r1c9", "r2c9"}, {"r1c8", "r2c8", "r3c8"}},
       "r1c8=89 r2c9=36",
       {{"r1c8", "8"}, {"r2c9", "3"}}},
      {"difference near miss: 9 - 4 would fit",
       difference,
       {{"r1c1", "r1c2", "r1c3", "r1c4", "r1c5", "r1c6", "r1c7"}, {"r1c9", "r2c9"}, {"r1c8", "r2c8", "r3c8"}},
       "r1c8=89 r2c9=34",
       {{"r1c8", "89"}, {"r2c9", "34"}}},
      // Row 1's innies r1c8 + r1c9 = 17 share the row: neither can be less than 17 - 9.
      {"min-max: the other cell cannot make up the rest",
       minmax,
       {{"r1c1", "r1c2", "r1c3", "r1c4", "r1c5", "r1c6", "r1c7"}, {"r1c8", "r2c8"}, {"r1c9", "r2c9"}},
       "",
       {{"r1c8", "89"}, {"r1c9", "89"}}},
      // Row 1's innies r1c7 + r1c8 + r1c9 = 45 - 21 = 24; r1c8 and r1c9, both 8 or 9 and in one row, make 17
      // together, so r1c7 is 7 (were they free to repeat, 16 or 18 would leave it 6 or 8 too).
      {"min-max: cells that must differ make distinct digits",
       minmax,
       {{"r1c1", "r1c2", "r1c3", "r1c4", "r1c5", "r1c6"}, {"r1c7", "r2c7"}, {"r1c8", "r2c8"}, {"r1c9", "r2c9"}},
       "r1c8=89 r1c9=89",
       {{"r1c7", "7"}, {"r1c8", "89"}, {"r1c9", "89"}}},
      {"min-max near miss: both values reachable",
       minmax,
       {{"r1c1", "r1c2", "r1c3", "r1c4", "r1c5", "r1c6", "r1c7"}, {"r1c8", "r2c8"}, {"r1c9", "r2c9"}},
       "r1c8=89 r1c9=89",
       {{"r1c8", "89"}, {"r1c9", "89"}}},
      // Row 1 with box 4 (no overlap): the cage r1c1..r1c7 (28) and box 4's eight-cell cage (44) lie inside, so
      // r1c8 + r1c9 + r6c3 = 90 - 72 = 18; with r6c3 = 1 and r1c8 in {8,9}, r1c9 is 17 - r1c8. The cage
      // r3c4+r4c4 keeps rows 1, 4, 5 and 6 from giving the same group.
      {"wide-45: a row and a box of another band",
       wide,
       {{"r1c1", "r1c2", "r1c3", "r1c4", "r1c5", "r1c6", "r1c7"},
        {"r1c8", "r2c8"},
        {"r1c9", "r2c9"},
        {"r4c1", "r4c2", "r4c3", "r5c1", "r5c2", "r5c3", "r6c1", "r6c2"},
        {"r6c3", "r7c3"},
        {"r3c4", "r4c4"}},
       "r1c8=89 r6c3=1",
       {{"r1c9", "89"}}},
      // Without the cage r3c4+r4c4 the same three cells are the innies of rows 1, 4, 5 and 6, four houses of one
      // kind: innie-outie-difference's group, which wide-45 leaves alone.
      {"wide-45 near miss: the group comes from four rows",
       wide,
       {{"r1c1", "r1c2", "r1c3", "r1c4", "r1c5", "r1c6", "r1c7"},
        {"r1c8", "r2c8"},
        {"r1c9", "r2c9"},
        {"r4c1", "r4c2", "r4c3", "r5c1", "r5c2", "r5c3", "r6c1", "r6c2"},
        {"r6c3", "r7c3"}},
       "r1c8=89 r6c3=1",
       {{"r1c9", "123456789"}}},
      // The nine-cell cage box 4 less r4c2, r4c3 plus r7c1, r7c2 holds 45 like box 4, so r4c2 + r4c3 (in the
      // cage r3c3+r4c2+r4c3, crossing out of box 4) = r7c1 + r7c2; with r4c2, r4c3 down to {3,4} the two cells of
      // row 7 make 7, and only 3 + 4 does.
      {"wide-45: a box less a cage of nine cells",
       wide,
       {{"r4c1", "r5c1", "r5c2", "r5c3", "r6c1", "r6c2", "r6c3", "r7c1", "r7c2"}, {"r3c3", "r4c2", "r4c3"}},
       "r4c2=34 r4c3=34 r7c1=1234 r7c2=1234",
       {{"r7c1", "34"}, {"r7c2", "34"}}},
      // The same cells as a seven-cell cage and two cells of their own: no house other than box 4 balances them.
      {"wide-45 near miss: the nine cells are two cages",
       wide,
       {{"r4c1", "r5c1", "r5c2", "r5c3", "r6c1", "r6c2", "r6c3"}, {"r7c1"}, {"r7c2"}, {"r3c3", "r4c2", "r4c3"}},
       "r4c2=34 r4c3=34 r7c1=1234 r7c2=1234",
       {{"r7c1", "1234"}, {"r7c2", "1234"}}},
  };
  for (const TechniqueCase& c : cases) {
    auto state = puzzleWith(c.cages);
    test::setCells(*state, c.setup);
    DeductionLog log(*state);
    const bool removed = c.run(*state, log);
    EXPECT_EQ(removed, !log.records().empty()) << c.name << ": a removal is a record, and only a removal";
    for (const auto& [name, open] : c.expect) {
      const int cell = Cell::parse(name)->index();
      EXPECT_EQ(test::digitsOf(*state, cell / kSide, cell % kSide), open) << c.name << " " << name;
    }
  }
}

}  // namespace
}  // namespace ks
