// A solve runs on fixed-size tables only, and so does a whole key (switch, solve, board painted, contradiction
// check): counting every operator new of this test program while they run must find none.

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <random>

#include <gtest/gtest.h>

#include "display/BoardPainter.h"
#include "display/Console.h"
#include "shell/CommandLoop.h"
#include "shell/RunProgram.h"
#include "shell/SolveDriver.h"
#include "shell/SolveLoop.h"
#include "support/RandomPuzzle.h"
#include "support/TestSupport.h"

namespace {
std::atomic<bool> counting{false};
std::atomic<int> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  if (counting) ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace ks {
namespace {

TEST(SolveMemory, ASolveAllocatesNothing) {
  std::mt19937 rng(11);
  for (int maxCage : {2, 5, 9}) {
    auto puzzle = std::make_unique<test::RandomPuzzle>(test::makeRandomPuzzle(rng, maxCage));
    SolverState& state = puzzle->state;
    for (bool allOn : {true, false}) {
      state.switches.setAll(allOn);
      counting = true;
      solvePuzzle(state);
      counting = false;
      EXPECT_EQ(allocations.exchange(0), 0) << "largest cage " << maxCage << (allOn ? ", all on" : ", all off");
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
      counting = true;
      const KeyOutcome outcome = runKey(state, *console, *painter, key);
      counting = false;
      EXPECT_EQ(allocations.exchange(0), 0) << "largest cage " << maxCage << ", key " << key;
      EXPECT_EQ(outcome == KeyOutcome::Solved, key >= 'a' && key <= 'x') << key;
    }
  }
}

}  // namespace
}  // namespace ks
