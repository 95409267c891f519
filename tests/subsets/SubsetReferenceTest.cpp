#include <random>

#include <gtest/gtest.h>

#include "subsets/HiddenSubsets.h"
#include "subsets/LiteralSubsets.h"
#include "subsets/NakedSubsets.h"
#include "subsets/SubsetUnits.h"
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

// One state swept again and again, as a solve sweeps it, so that most units come back as a search of the same
// size last left them and are passed over. Between sweeps a few cells lose a digit; every other sweep is
// repeated on the board as it was before it (masks a search has already seen), and now and then the whole board
// goes back to how it began, as a new solve would. Every sweep must end like the literal one.
template <typename Sweep, typename Literal>
void expectSameAsLiteralWhenSweptAgain(Sweep sweep, Literal literal, bool hidden) {
  std::mt19937 random(20251223);
  int passedOver = 0;
  const auto sweepAndCompare = [&](SolverState& state, int k) {
    for (int unit = 0; unit < kSubsetUnits; ++unit)
      if (state.settled.subsets.isSettled(subsetSlot(hidden, k, state.quarterTurns, unit),
                                          unitOpenMasks(state.cube, unit)))
        ++passedOver;
    SolverState expected = state;
    sweep(state, k);
    literal(expected, k);
    return differingCells(state, expected);
  };
  for (int board = 0; board < 60; ++board) {
    const SolverState start = randomBoard(random, 0.35);
    SolverState state = start;
    for (int round = 0; round < 30; ++round) {
      const int k = 2 + round % 3;
      const CandidateCube before = state.cube;
      ASSERT_EQ(sweepAndCompare(state, k), "") << "board " << board << ", round " << round << ", k = " << k;
      if (round % 2 == 1) {
        state.cube = before;
        ASSERT_EQ(sweepAndCompare(state, k), "") << "again: board " << board << ", round " << round;
      }
      if (round % 10 == 9) {
        state.cube = start.cube;
        continue;
      }
      for (int change = 0; change < 2; ++change)
        state.cube.remove(static_cast<int>(random() % 9), static_cast<int>(random() % 9),
                          1 + static_cast<int>(random() % 9));
    }
  }
  // Most of the units met again are passed over; without that this test would not exercise the memory.
  EXPECT_GT(passedOver, 10000);
}

TEST(NakedSubsetSweep, SweptAgainEndsLikeTheLiteralSearch) {
  expectSameAsLiteralWhenSweptAgain(plain(NakedSubsetSweep<NoRecords>), literalNakedSubsetSweep, false);
}

TEST(HiddenSubsetSweep, SweptAgainEndsLikeTheLiteralSearch) {
  expectSameAsLiteralWhenSweptAgain(plain(HiddenSubsetSweep<NoRecords>), literalHiddenSubsetSweep, true);
}

TEST(NakedSubsetSweep, EndsLikeTheLiteralSearchOnRandomBoards) {
  expectSameAsLiteral(plain(NakedSubsetSweep<NoRecords>), literalNakedSubsetSweep);
}

TEST(HiddenSubsetSweep, EndsLikeTheLiteralSearchOnRandomBoards) {
  expectSameAsLiteral(plain(HiddenSubsetSweep<NoRecords>), literalHiddenSubsetSweep);
}

}  // namespace
}  // namespace ks::test
