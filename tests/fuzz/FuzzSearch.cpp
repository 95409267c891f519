// The input bytes are a puzzle file; whatever loads goes through the layout check and the exact solver with a
// small node budget, so that a hard or open puzzle costs no more than an easy one. No input may make them
// crash, read out of bounds, leak, or report something false: more solutions than asked for, more guesses than
// allowed, a solution that breaks a house or a cage, or two solutions that are the same.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "fuzz/FuzzTarget.h"
#include "search/ExactSolver.h"
#include "search/LayoutCheck.h"
#include "shell/PuzzleLoader.h"

namespace {

constexpr long long kNodeBudget = 200;

bool solves(const ks::SolvedGrid& grid, const ks::Puzzle& puzzle) {
  ks::CageSums sums{};
  std::array<unsigned, ks::kMaxCage + 1> cageDigits{};
  for (int cell = 0; cell < ks::kCells; ++cell) {
    const int digit = grid[cell];
    if (digit < 1 || digit > 9) return false;
    const int cage = puzzle.cageMap.cells()[cell];
    if (cage != 0 && (cageDigits[cage] & (1u << digit)) != 0) return false;
    cageDigits[cage] |= 1u << digit;
    sums[cage] += digit;
    for (int other = 0; other < ks::kCells; ++other) {
      const bool sameHouse = other / 9 == cell / 9 || other % 9 == cell % 9 ||
                             (other / 27 == cell / 27 && (other % 9) / 3 == (cell % 9) / 3);
      if (other != cell && sameHouse && grid[other] == digit) return false;
    }
  }
  for (int cage = 1; cage <= puzzle.cageCount; ++cage)
    if (cageDigits[cage] != 0 && sums[cage] != puzzle.cageSums[cage]) return false;
  return true;
}

}  // namespace

KS_FUZZ_TARGET("search") {
  using ks::fuzz::require;
  const ks::LoadResult loaded = ks::parsePuzzle(input);
  if (!std::holds_alternative<ks::Puzzle>(loaded)) return;
  const ks::Puzzle& puzzle = std::get<ks::Puzzle>(loaded);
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
    require(solves(result.solutions[static_cast<std::size_t>(k)], puzzle), "a solution breaks a house or a cage");
  if (result.count == 2) require(result.solutions[0] != result.solutions[1], "the same solution twice");
}
