#include <random>

#include <gtest/gtest.h>

#include "subsets/HiddenSubsets.h"
#include "subsets/LiteralSubsets.h"
#include "subsets/NakedSubsets.h"
#include "subsets/SweepCheck.h"

namespace ks::test {
namespace {

// Random boards from sparse to dense; each board is swept by the sweep under test and by the literal version.
template <typename Sweep, typename Literal>
void expectSameAsLiteral(Sweep sweep, Literal literal) {
  std::mt19937 random(20240611);
  for (double openChance : {0.2, 0.25, 0.3, 0.35, 0.45}) {
    for (int board = 0; board < 400; ++board) {
      const SolverState start = randomBoard(random, openChance);
      for (int k = 2; k <= 4; ++k) {
        SolverState actual = start;
        SolverState expected = start;
        sweep(actual, k);
        literal(expected, k);
        ASSERT_EQ(differingCells(actual, expected), "") << "k = " << k << ", open chance " << openChance;
      }
    }
  }
}

TEST(NakedSubsetSweep, EndsLikeTheLiteralSearchOnRandomBoards) {
  expectSameAsLiteral(NakedSubsetSweep, literalNakedSubsetSweep);
}

TEST(HiddenSubsetSweep, EndsLikeTheLiteralSearchOnRandomBoards) {
  expectSameAsLiteral(HiddenSubsetSweep, literalHiddenSubsetSweep);
}

}  // namespace
}  // namespace ks::test
