// A solve runs on fixed-size tables only: counting every operator new of this test program while solves run
// with several switch sets must find none.

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <random>

#include <gtest/gtest.h>

#include "shell/SolveDriver.h"
#include "shell/SolveLoop.h"
#include "support/RandomPuzzle.h"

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

}  // namespace
}  // namespace ks
