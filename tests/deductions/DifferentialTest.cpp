// The fast sum arithmetic (combination tables, bit-mask confinement, the once-per-puzzle innie/outie plan)
// against the step-by-step versions, on random puzzles in random states of progress.
#include <random>

#include <gtest/gtest.h>

#include "core/SumGroup.h"
#include "deductions/CageCombinations.h"
#include "deductions/InnieOutie.h"
#include "deductions/LiteralReference.h"
#include "deductions/Singles.h"
#include "support/RandomPuzzle.h"
#include "support/TestSupport.h"

namespace ks {
namespace {

// Knocks out random digits and places a few, so that the sweeps meet required digits, empty cells and
// contradictions as well as plain progress.
void scramble(SolverState& state, std::mt19937& rng, int removals, int placements) {
  // Draws may repeat a cell and digit, so the number of removals is an upper limit.
  for (int i = 0; i < removals; ++i)
    state.cube.remove(static_cast<int>(rng() % 9), static_cast<int>(rng() % 9), 1 + static_cast<int>(rng() % 9));
  for (int i = 0; i < placements; ++i) {
    int x = static_cast<int>(rng() % 9), y = static_cast<int>(rng() % 9);
    DigitMask open = state.cube.openMask(x, y);
    // An empty or already placed cell uses up the attempt, as does drawing a digit that is no
    // longer open, so fewer digits than asked for may be placed.
    if (open == 0 || state.cube.placed(x, y) != 0) continue;
    int d = 1 + static_cast<int>(rng() % 9);
    if (state.cube.isOpen(x, y, d)) placeDigit(state, x, y, d);
  }
}

void chooseSwitches(SolverState& state, std::mt19937& rng) {
  for (const SwitchInfo& info : kSwitchTable) state.switches.set(info.id, (rng() & 1u) != 0);
}

TEST(Differential, RestrictGroupMatchesTheTupleAndExcludedSetSearch) {
  // The fixed seed gives the same sequence on each run, so the round named in a failure can be
  // reached again.
  std::mt19937 rng(7);
  for (int round = 0; round < 20000; ++round) {
    SolverState fast = test::makeRandomPuzzle(rng, 5).state;
    scramble(fast, rng, static_cast<int>(rng() % 200), 0);
    GroupSpec g;
    // Sizes run from 1 to 10, which covers each method of the reference and also 9 and 10, where
    // nothing may change.
    const int size = 1 + static_cast<int>(rng() % 10);
    // The cells are written straight into the group, not through addGroupCell, so one cell may
    // come twice and a digit becomes required only by the draw below.
    for (int i = 1; i <= size && i <= 10; ++i)
      g.groupCells[i] = {static_cast<std::int8_t>(rng() % 9), static_cast<std::int8_t>(rng() % 9)};
    g.groupSize = size;
    // Sums from -2 to 47 include ones that no set of different digits can make.
    g.groupSum = static_cast<int>(rng() % 50) - 2;
    // About one round in four draws up to five required digits, which may repeat or outnumber the
    // cells.
    g.requiredCount = static_cast<int>(rng() % 4 == 0 ? rng() % 6 : 0);
    for (int k = 1; k <= g.requiredCount; ++k) g.requiredDigits[k] = 1 + static_cast<int>(rng() % 9);
    for (int d = 1; d <= 9; ++d)
      if (rng() % 8 == 0) g.keepDigits |= digitBit(d);
    SolverState literal = fast;
    restrictGroup(fast.cube, g, test::noRecords());
    reference::restrictGroup(literal, g);
    ASSERT_EQ(test::cubeDifference(fast.cube, literal.cube), "") << "round " << round << " size " << size;
  }
}

TEST(Differential, CageSweepMatchesTheUnitByUnitScan) {
  std::mt19937 rng(11);
  for (int round = 0; round < 3000; ++round) {
    SolverState fast = test::makeRandomPuzzle(rng, 1 + static_cast<int>(rng() % 10)).state;
    chooseSwitches(fast, rng);
    scramble(fast, rng, static_cast<int>(rng() % 300), static_cast<int>(rng() % 12));
    // The copy is taken after scrambling, so both sweeps start from the same board.
    SolverState literal = fast;
    CageCombinationSweep(fast, test::noRecords());
    reference::CageCombinationSweep(literal);
    ASSERT_EQ(test::cubeDifference(fast.cube, literal.cube), "") << "round " << round;
    ASSERT_EQ(fast.derived.cageLayoutComplete, reference::cageLayoutComplete(literal));
  }
}

TEST(Differential, InnieOutiePlanMatchesTheFullSweep) {
  std::mt19937 rng(13);
  for (int round = 0; round < 300; ++round) {
    SolverState fast = test::makeRandomPuzzle(rng, 1 + static_cast<int>(rng() % 9)).state;
    fast.switches.set(Switch::io, (rng() & 1u) != 0);
    // ic is forced on when io is off, since with both off no group would be restricted and the
    // round would compare two untouched boards.
    fast.switches.set(Switch::ic, (rng() & 1u) != 0 || !fast.switches.isOn(Switch::io));
    if (rng() % 4 == 0) fast.cageSums[1 + rng() % static_cast<unsigned>(fast.cageCount)] += 7;  // unreachable targets
    // The fast sweep works from a plan made once per puzzle, so a changed sum has to go through
    // setPuzzle before the sweep runs.
    setPuzzle(fast, puzzleOf(fast));
    scramble(fast, rng, static_cast<int>(rng() % 250), static_cast<int>(rng() % 10));
    SolverState literal = fast;
    InnieOutieSweep(fast, test::noRecords());
    reference::InnieOutieSweep(literal);
    ASSERT_EQ(test::cubeDifference(fast.cube, literal.cube), "") << "round " << round;
    // The reference turns the board while it works; this confirms that it ends the way round it
    // began.
    ASSERT_EQ(fast.cageMap, literal.cageMap);
  }
}

}  // namespace
}  // namespace ks
