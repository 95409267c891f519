/*
 * Each line and box sweep must leave random boards exactly as a literal version of the same
 * technique does. Both start from equal copies of a board, and the end states are compared cell by
 * cell. This reaches mixtures of digits that the drawn single-digit cases leave out.
 */
#include <random>

#include <gtest/gtest.h>

#include "linebox/BoxLineInteractions.h"
#include "linebox/FishPatterns.h"
#include "linebox/LiteralLineBox.h"
#include "subsets/SweepCheck.h"

namespace ks::test {
namespace {

// Random boards from sparse to dense; each board is swept by the sweep under test and by the literal version.
template <typename Sweep, typename Literal>
void expectSameAsLiteral(Sweep sweep, Literal literal) {
  // The fixed seed gives the same boards on every run, so a failure can be repeated.
  std::mt19937 random(20240612);
  for (double openChance : {0.15, 0.2, 0.25, 0.3, 0.4, 0.6}) {
    for (int board = 0; board < 400; ++board) {
      SolverState actual = randomBoard(random, openChance);
      SolverState expected = actual;
      sweep(actual);
      literal(expected);
      // ASSERT leaves only this helper, so in the fish test size 4 still runs after size 3 fails.
      ASSERT_EQ(differingCells(actual, expected), "") << "open chance " << openChance;
    }
  }
}

TEST(PointingSweep, EndsLikeTheLiteralSweepOnRandomBoards) {
  expectSameAsLiteral(plain(PointingSweep<NoRecords>), literalPointingSweep);
}

TEST(ClaimingSweep, EndsLikeTheLiteralSweepOnRandomBoards) {
  expectSameAsLiteral(plain(ClaimingSweep<NoRecords>), literalClaimingSweep);
}

TEST(XWingSweep, EndsLikeTheLiteralSweepOnRandomBoards) {
  expectSameAsLiteral(plain(XWingSweep<NoRecords>), literalXWingSweep);
}

TEST(FishSweep, EndsLikeTheLiteralSweepOnRandomBoards) {
  for (int k = 3; k <= 4; ++k) {
    SCOPED_TRACE(k);
    expectSameAsLiteral([k](SolverState& s) { FishSweep(s, k, test::noRecords()); },
                        [k](SolverState& s) { literalFishSweep(s, k); });
  }
}

}  // namespace
}  // namespace ks::test
