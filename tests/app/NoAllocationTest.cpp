// A solve runs on fixed-size tables only, and so does a whole key (switch, solve, board painted, contradiction
// check): counting every operator new of this test program while they run must find none.

#include <memory>
#include <random>

#include <gtest/gtest.h>

#include "app/CommandLoop.h"
#include "app/RunProgram.h"
#include "app/SolveDriver.h"
#include "display/BoardPainter.h"
#include "display/Console.h"
#include "solve/SolveWithSwitches.h"
#include "support/CountingAllocator.h"
#include "support/RandomPuzzle.h"
#include "support/ScriptedHost.h"
#include "support/TestSupport.h"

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
      test::startCountingAllocations();
      solveWithSwitches(state, allOn ? kAllSwitches : SwitchSet{0});
      EXPECT_EQ(test::stopCountingAllocations(), 0) << "largest cage " << maxCage << (allOn ? ", all on" : ", all off");
    }
  }
}

// Every switch key, "a" twice, and keys that do nothing; some boards end in "Fatal", which beeps.
TEST(SolveMemory, AWholeKeyAllocatesNothing) {
  std::mt19937 rng(12);
  for (int maxCage : {2, 5, 9}) {
    auto puzzle = std::make_unique<test::RandomPuzzle>(test::makeRandomPuzzle(rng, maxCage));
    SolverState& state = puzzle->state;
    test::ScriptedHost host;
    auto console = std::make_unique<Console>(host);
    auto painter = std::make_unique<BoardPainter>();
    painter->prepare(state);
    startBoard(*console, state, *painter);
    for (const char key : std::string("bgpwtrquxsvoclaaBz1")) {
      test::startCountingAllocations();
      const KeyOutcome outcome = runKey(state, *console, *painter, key);
      EXPECT_EQ(test::stopCountingAllocations(), 0) << "largest cage " << maxCage << ", key " << key;
      EXPECT_EQ(outcome == KeyOutcome::Solved, key >= 'a' && key <= 'x') << key;
    }
  }
}

}  // namespace
}  // namespace ks
