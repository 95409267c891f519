/*
 * Drawn boards check the fish sweeps, in which some columns that hold a digit in equally few rows
 * take it from those rows in all other columns. X-wings, two columns in two rows, have a sweep of
 * their own; FishSweep is given the size and is tried with three and four. The two differ in when
 * they count places, and the tables fix that difference: the X-wing sweep counts afresh after
 * removals, while FishSweep keeps a digit's first tally. On the turned board rows and columns swap
 * roles.
 */
#include <gtest/gtest.h>

#include "linebox/DigitLayer.h"
#include "linebox/FishPatterns.h"

namespace ks::test {
namespace {

// Both columns need exactly the same two rows; a third place, as in row 8 of column 7 in the
// second case, stops the wing. In the third case column 2 starts with rows 0 to 3. A count kept
// from the start would still say four after the first wing, and rows 2 and 3 would keep columns 4
// to 8 open.
const LayerCase kXWingCases[] = {
    {"5 only in rows 2 and 6 of columns 1 and 7 leaves those rows elsewhere",
     5,
     Board::AsStored,
     {"o.ooooo.o", "o.ooooo.o", "ooooooooo", "o.ooooo.o", "o.ooooo.o", "o.ooooo.o", "ooooooooo", "o.ooooo.o",
      "o.ooooo.o"},
     {"o.ooooo.o", "o.ooooo.o", ".o.....o.", "o.ooooo.o", "o.ooooo.o", "o.ooooo.o", ".o.....o.", "o.ooooo.o",
      "o.ooooo.o"}},
    {"second column with three places: no X-wing",
     5,
     Board::AsStored,
     {"o.ooooo.o", "o.ooooo.o", "ooooooooo", "o.ooooo.o", "o.ooooo.o", "o.ooooo.o", "ooooooooo", "o.ooooo.o",
      "o.ooooooo"},
     {"o.ooooo.o", "o.ooooo.o", "ooooooooo", "o.ooooo.o", "o.ooooo.o", "o.ooooo.o", "ooooooooo", "o.ooooo.o",
      "o.ooooooo"}},
    // The wing of columns 0 and 1 leaves column 2 with rows 2 and 3; counted afresh, it then pairs with column 3.
    {"counts are fresh: a column cut to two places by a wing joins the next one",
     5,
     Board::AsStored,
     {"ooo.ooooo", "ooo.ooooo", "..ooooooo", "..ooooooo", "....ooooo", "....ooooo", "....ooooo", "....ooooo",
      "....ooooo"},
     {"oo.......", "oo.......", "..oo.....", "..oo.....", "....ooooo", "....ooooo", "....ooooo", "....ooooo",
      "....ooooo"}},
    {"on the turned board rows 3 and 7 with 2 in columns 2 and 5 leave those columns elsewhere",
     2,
     Board::Turned,
     {"ooooooooo", "ooooooooo", "ooooooooo", "..o..o...", "ooooooooo", "ooooooooo", "ooooooooo", "..o..o...",
      "ooooooooo"},
     {"oo.oo.ooo", "oo.oo.ooo", "oo.oo.ooo", "..o..o...", "oo.oo.ooo", "oo.oo.ooo", "oo.oo.ooo", "..o..o...",
      "oo.oo.ooo"}},
};

// A drawn case together with the number of columns, or rows on the turned board, that make up the
// fish.
struct FishCase {
  int size;
  LayerCase layer;
};

// The columns need not fill every row of the fish; what counts is that their rows together number
// no more than the size. Columns 0, 4 and 8 with rows {1,5}, {5,7} and {1,7} cover just 1, 5 and
// 7, so three columns share three rows. In the second case column 8 has {1,8} instead, the union
// grows to four rows and nothing may go. The jellyfish likewise closes a ring of pairs: {0,3},
// {3,6}, {6,8} and {0,8}.
const FishCase kFishCases[] = {
    {3,
     {"swordfish of columns 0, 4, 8 in rows {1,5} {5,7} {1,7}",
      3,
      Board::AsStored,
      {".ooo.ooo.", "oooo.oooo", ".ooo.ooo.", ".ooo.ooo.", ".ooo.ooo.", "oooooooo.", ".ooo.ooo.", ".oooooooo",
       ".ooo.ooo."},
      {".ooo.ooo.", "o.......o", ".ooo.ooo.", ".ooo.ooo.", ".ooo.ooo.", "o...o....", ".ooo.ooo.", "....o...o",
       ".ooo.ooo."}}},
    {3,
     {"three columns whose rows number four: no swordfish",
      3,
      Board::AsStored,
      {".ooo.ooo.", "oooo.oooo", ".ooo.ooo.", ".ooo.ooo.", ".ooo.ooo.", "oooooooo.", ".ooo.ooo.", ".ooooooo.",
       ".ooo.oooo"},
      {".ooo.ooo.", "oooo.oooo", ".ooo.ooo.", ".ooo.ooo.", ".ooo.ooo.", "oooooooo.", ".ooo.ooo.", ".ooooooo.",
       ".ooo.oooo"}}},
    {3,
     {"column 7 with three places joins columns 1 and 4 in rows 2, 6, 8",
      5,
      Board::AsStored,
      {"o.oo.oo.o", "o.oo.oo.o", "oooo.oooo", "o.oo.oo.o", "o.oo.oo.o", "o.oo.oo.o", "ooooooooo", "o.oo.oo.o",
       "o.ooooooo"},
      {"o.oo.oo.o", "o.oo.oo.o", ".o.....o.", "o.oo.oo.o", "o.oo.oo.o", "o.oo.oo.o", ".o..o..o.", "o.oo.oo.o",
       "....o..o."}}},
    // Column 3 starts with five places; the first swordfish cuts it to rows 3 and 4, but it stays out, so
    // columns 3, 4, 5 never make the swordfish of rows 3..5.
    {3,
     {"a column's tally is taken once per digit",
      7,
      Board::AsStored,
      {"o.oo..ooo", "oo.o..ooo", ".ooo..ooo", "...o.oooo", "...oo.ooo", "....ooooo", "......ooo", "......ooo",
       "......ooo"},
      {"o.o......", "oo.......", ".oo......", "...o.oooo", "...oo.ooo", "....ooooo", "......ooo", "......ooo",
       "......ooo"}}},
    {4,
     {"jellyfish of columns 0, 2, 5, 7 in rows 0, 3, 6, 8",
      8,
      Board::AsStored,
      {"oo.oo.ooo", ".o.oo.o.o", ".o.oo.o.o", "ooooo.o.o", ".o.oo.o.o", ".o.oo.o.o", ".oooooo.o", ".o.oo.o.o",
       ".o.oooooo"},
      {"o......o.", ".o.oo.o.o", ".o.oo.o.o", "o.o......", ".o.oo.o.o", ".o.oo.o.o", "..o..o...", ".o.oo.o.o",
       ".....o.o."}}},
    // Column 4 starts with five places; the first jellyfish cuts it to rows 4..7, but it never joins columns
    // 5, 6, 7 in a jellyfish of those rows.
    {4,
     {"a column with five places never joins a jellyfish",
      1,
      Board::AsStored,
      {"o..oo...o", "oo......o", ".oo.....o", "..oo....o", "....oo..o", "....ooo.o", "....o.ooo", "....o..oo",
       "........o"},
      {"o..o.....", "oo.......", ".oo......", "..oo.....", "....oo..o", "....ooo.o", "....o.ooo", "....o..oo",
       "........o"}}},
    {3,
     {"on the turned board rows 0, 4, 8 make a swordfish in columns 2, 5, 8",
      9,
      Board::Turned,
      {"..o..o...", "ooooooooo", "ooooooooo", "ooooooooo", ".....o..o", "ooooooooo", "ooooooooo", "ooooooooo",
       "..o.....o"},
      {"..o..o...", "oo.oo.oo.", "oo.oo.oo.", "oo.oo.oo.", ".....o..o", "oo.oo.oo.", "oo.oo.oo.", "oo.oo.oo.",
       "..o.....o"}}},
};

TEST(XWingSweep, CasesEndAsExpected) {
  for (const LayerCase& c : kXWingCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(layerSweepDifferences(c, plain(XWingSweep<NoRecords>)), "");
  }
}

TEST(FishSweep, CasesEndAsExpected) {
  for (const FishCase& c : kFishCases) {
    SCOPED_TRACE(c.layer.name);
    // FishSweep takes the size between the state and the records, so a lambda binds it here to
    // leave a sweep that needs only the state.
    EXPECT_EQ(layerSweepDifferences(c.layer, [&](SolverState& s) { FishSweep(s, c.size, test::noRecords()); }), "");
  }
}

}  // namespace
}  // namespace ks::test
