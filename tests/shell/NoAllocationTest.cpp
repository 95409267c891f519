// A solve runs on fixed-size tables only: counting every operator new of this test program while solves run
// with several switch sets must find none.

#include <memory>
#include <random>

#include <gtest/gtest.h>

#include "CountingAllocator.h"
#include "shell/SolveLoop.h"
#include "support/RandomPuzzle.h"

namespace ks {
namespace {

// Without this the test below could pass with a counter that never counts.
TEST(SolveMemory, TheCounterSeesAnAllocation) {
  test::startCountingAllocations();
  auto held = std::make_unique<int>(7);
  EXPECT_EQ(test::stopCountingAllocations(), 1);
  EXPECT_EQ(*held, 7);
}

TEST(SolveMemory, ASolveAllocatesNothing) {
  std::mt19937 rng(11);
  for (int maxCage : {2, 5, 9}) {
    auto puzzle = std::make_unique<test::RandomPuzzle>(test::makeRandomPuzzle(rng, maxCage));
    SolverState& state = puzzle->state;
    for (bool allOn : {true, false}) {
      state.switches.setAll(allOn);
      test::startCountingAllocations();
      solvePuzzle(state);
      EXPECT_EQ(test::stopCountingAllocations(), 0) << "largest cage " << maxCage << (allOn ? ", all on" : ", all off");
    }
  }
}

}  // namespace
}  // namespace ks
