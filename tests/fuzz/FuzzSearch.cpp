// The input bytes are a puzzle file; whatever loads goes through the layout check and the exact solver with a
// small node budget, so that a hard or open puzzle costs no more than an easy one. No input may make them
// crash, read out of bounds, leak, or report something false: more solutions than asked for, more guesses than
// allowed, a solution that breaks a house or a cage, or two solutions that are the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzTarget.h"
#include "io/PuzzleLoader.h"
#include "search/ExactSolver.h"
#include "search/LayoutCheck.h"
#include "support/SolvesPuzzle.h"
#include "support/TestSupport.h"

namespace {

constexpr long long kNodeBudget = 200;

}  // namespace

KS_FUZZ_TARGET("search") {
  using ks::fuzz::require;
  const ks::LoadResult loaded = ks::parsePuzzle(input);
  if (!loaded.ok()) return;
  const ks::Puzzle& puzzle = loaded.value();
  (void)ks::checkLayout(puzzle);
  ks::SearchLimits limits;
  limits.nodeBudget = kNodeBudget;
  const ks::SearchResult result = ks::searchSolutions(puzzle, limits);
  require(result.count >= 0 && result.count <= limits.solutionLimit, "more solutions than the limit");
  require(result.nodes <= kNodeBudget, "more guesses than the budget");
  require(result.end != ks::SearchEnd::OutOfTime, "out of time without a deadline");
  require(result.end != ks::SearchEnd::OutOfNodes || result.nodes == kNodeBudget,
          "out of guesses before the budget was spent");
  for (int k = 0; k < result.count; ++k)
    require(ks::test::solvesPuzzle(result.solutions[static_cast<std::size_t>(k)], puzzle),
            "a solution breaks a house or a cage");
  if (result.count == 2) require(result.solutions[0] != result.solutions[1], "the same solution twice");
}
