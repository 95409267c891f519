// The input bytes are a puzzle file; a puzzle that loads and that the exact solver solves uniquely within a
// small budget is solved with the whole killer tier. A removal of a digit of that solution, a wrong placement,
// or an explained solve that ends elsewhere than the plain one is a crash.
#include <memory>

#include "core/DeductionLog.h"
#include "fuzz/FuzzTarget.h"
#include "io/PuzzleLoader.h"
#include "search/ExactSolver.h"
#include "solve/SolveLoop.h"
#include "solve/SolveWithSwitches.h"

namespace {

constexpr long long kNodeBudget = 2000;

}  // namespace

KS_FUZZ_TARGET("killer_tier") {
  using ks::fuzz::require;
  const ks::LoadResult loaded = ks::parsePuzzle(input);
  if (!loaded.ok()) return;
  const ks::Puzzle& puzzle = loaded.value();
  ks::SearchLimits limits;
  limits.nodeBudget = kNodeBudget;
  const ks::SearchResult exact = ks::searchSolutions(puzzle, limits);
  if (exact.count != 1 || exact.end == ks::SearchEnd::OutOfNodes) return;
  auto state = std::make_unique<ks::SolverState>();
  ks::setPuzzle(*state, puzzle);
  for (ks::Logic logic : {ks::Logic::Killer, ks::Logic::All}) {
    ks::solveWithSwitches(*state, ks::kAllSwitches, logic);
    for (int cell = 0; cell < ks::kCells; ++cell) {
      const int digit = exact.solutions[0][cell];
      require((state->cube.openCells()[cell] & ks::digitBit(digit)) != 0, "a solution digit removed");
      const int placed = state->cube.placedCells()[cell];
      require(placed == 0 || placed == digit, "a wrong digit placed");
    }
    auto explained = std::make_unique<ks::SolverState>(*state);
    ks::DeductionLog log(*explained);
    ks::solvePuzzleReporting(*explained, log, logic);
    require(explained->cube == state->cube, "the explained solve ends elsewhere");
  }
}
