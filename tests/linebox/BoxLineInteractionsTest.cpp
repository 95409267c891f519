/*
 * Tables of drawn boards pin down where a pointing or a claiming sweep of one digit ends. For each
 * case layerSweepDifferences builds a state from either picture, runs the sweep on the first and
 * names the cells that differ, so an empty string is a pass. The pictures show the board as stored
 * even for Board::Turned, where the same sweep acts on rows instead of columns. A case where
 * nothing may happen has two equal pictures, so a stray removal fails it too.
 */
#include <gtest/gtest.h>

#include "linebox/BoxLineInteractions.h"
#include "linebox/DigitLayer.h"

namespace ks::test {
namespace {

// A box with the digit in one column only must place it there, so the digit goes from that column
// in the other two boxes of the stack. The lone cell at column 7, row 1 fits a row as well as a
// column: as stored it clears rows 3 to 8 of column 7 and spares row 1, turned it clears row 1 and
// spares column 7.
const LayerCase kPointingCases[] = {
    {"4 only in the middle column of the centre box leaves that column above and below",
     4,
     Board::AsStored,
     {"ooooooooo", "ooooooooo", "ooooooooo", "ooo.o.ooo", "ooo.o.ooo", "ooo.o.ooo", "ooooooooo", "ooooooooo",
      "ooooooooo"},
     {"oooo.oooo", "oooo.oooo", "oooo.oooo", "ooo.o.ooo", "ooo.o.ooo", "ooo.o.ooo", "oooo.oooo", "oooo.oooo",
      "oooo.oooo"}},
    {"4 in two columns of the centre box: nothing",
     4,
     Board::AsStored,
     {"ooooooooo", "ooooooooo", "ooooooooo", "ooo.ooooo", "ooo.ooooo", "ooo.ooooo", "ooooooooo", "ooooooooo",
      "ooooooooo"},
     {"ooooooooo", "ooooooooo", "ooooooooo", "ooo.ooooo", "ooo.ooooo", "ooo.ooooo", "ooooooooo", "ooooooooo",
      "ooooooooo"}},
    {"4 in one cell of the top-right box leaves the rest of its column",
     4,
     Board::AsStored,
     {"oooooo...", "oooooo.o.", "oooooo...", "ooooooooo", "ooooooooo", "ooooooooo", "ooooooooo", "ooooooooo",
      "ooooooooo"},
     {"oooooo...", "oooooo.o.", "oooooo...", "ooooooo.o", "ooooooo.o", "ooooooo.o", "ooooooo.o", "ooooooo.o",
      "ooooooo.o"}},
    {"on the turned board the same cell leaves the rest of its row",
     4,
     Board::Turned,
     {"oooooo...", "oooooo.o.", "oooooo...", "ooooooooo", "ooooooooo", "ooooooooo", "ooooooooo", "ooooooooo",
      "ooooooooo"},
     {"oooooo...", ".......o.", "oooooo...", "ooooooooo", "ooooooooo", "ooooooooo", "ooooooooo", "ooooooooo",
      "ooooooooo"}},
    {"on the turned board 6 only in row 4 of the centre box leaves the rest of row 4",
     6,
     Board::Turned,
     {"ooooooooo", "ooooooooo", "ooooooooo", "ooo...ooo", "ooooooooo", "ooo...ooo", "ooooooooo", "ooooooooo",
      "ooooooooo"},
     {"ooooooooo", "ooooooooo", "ooooooooo", "ooo...ooo", "...ooo...", "ooo...ooo", "ooooooooo", "ooooooooo",
      "ooooooooo"}},
    // The top box points down column 0 first; that leaves the middle box with 4 in column 1 only, and it points
    // in the same sweep. The bottom box, seen last, adds nothing.
    {"boxes of a stack are seen top to bottom, each after the removals of the one above",
     4,
     Board::AsStored,
     {"o..oooooo", "o..oooooo", "o..oooooo", "oo.oooooo", "oo.oooooo", "oo.oooooo", "ooooooooo", "ooooooooo",
      "ooooooooo"},
     {"o..oooooo", "o..oooooo", "o..oooooo", ".o.oooooo", ".o.oooooo", ".o.oooooo", "..ooooooo", "..ooooooo",
      "..ooooooo"}},
};

// A column whose places all lie in one box takes the digit from that box's other two columns. The
// last case depends on the order: column 1 starts with rows 0 to 5, two boxes, and holds rows 3 to
// 5 alone only once column 0 has cleared rows 0 to 2. Seen right to left, it would claim nothing
// in this sweep.
const LayerCase kClaimingCases[] = {
    {"6 only in rows 3..5 of column 1 leaves the middle-left box's two other columns",
     6,
     Board::AsStored,
     {"o.ooooooo", "o.ooooooo", "o.ooooooo", "ooooooooo", "ooooooooo", "ooooooooo", "o.ooooooo", "o.ooooooo",
      "o.ooooooo"},
     {"o.ooooooo", "o.ooooooo", "o.ooooooo", ".o.oooooo", ".o.oooooo", ".o.oooooo", "o.ooooooo", "o.ooooooo",
      "o.ooooooo"}},
    {"6 in rows 1 and 7 of column 1: nothing",
     6,
     Board::AsStored,
     {"o.ooooooo", "ooooooooo", "o.ooooooo", "o.ooooooo", "o.ooooooo", "o.ooooooo", "o.ooooooo", "ooooooooo",
      "o.ooooooo"},
     {"o.ooooooo", "ooooooooo", "o.ooooooo", "o.ooooooo", "o.ooooooo", "o.ooooooo", "o.ooooooo", "ooooooooo",
      "o.ooooooo"}},
    {"on the turned board 6 of row 4 only inside the right box leaves the rest of that box",
     6,
     Board::Turned,
     {"ooooooooo", "ooooooooo", "ooooooooo", "ooooooooo", "......oo.", "ooooooooo", "ooooooooo", "ooooooooo",
      "ooooooooo"},
     {"ooooooooo", "ooooooooo", "ooooooooo", "oooooo...", "......oo.", "oooooo...", "ooooooooo", "ooooooooo",
      "ooooooooo"}},
    // Column 0 claims the top box, which leaves column 1 with 6 in the middle box only; it claims in the same
    // sweep.
    {"columns are seen left to right, each after the removals of the one before",
     6,
     Board::AsStored,
     {"ooooooooo", "ooooooooo", "ooooooooo", ".oooooooo", ".oooooooo", ".oooooooo", "..ooooooo", "..ooooooo",
      "..ooooooo"},
     {"o..oooooo", "o..oooooo", "o..oooooo", ".o.oooooo", ".o.oooooo", ".o.oooooo", "..ooooooo", "..ooooooo",
      "..ooooooo"}},
};

TEST(PointingSweep, CasesEndAsExpected) {
  for (const LayerCase& c : kPointingCases) {
    SCOPED_TRACE(c.name);
    // EXPECT rather than ASSERT lets the later cases run after a mismatch; the trace names the
    // case that failed.
    EXPECT_EQ(layerSweepDifferences(c, plain(PointingSweep<NoRecords>)), "");
  }
}

TEST(ClaimingSweep, CasesEndAsExpected) {
  for (const LayerCase& c : kClaimingCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(layerSweepDifferences(c, plain(ClaimingSweep<NoRecords>)), "");
  }
}

}  // namespace
}  // namespace ks::test
