/*
 * Works out everything a hint can say. makeHint() sets up a solver state from the user's progress,
 * looks for rule breaks, compares the progress with the solution and asks for a next step only
 * when both come out clear. Renderers rely on step and stronger staying empty otherwise.
 */
#include "tools/hint/HintModel.h"

#include <chrono>

#include "search/ExactSolver.h"
#include "solve/NextStep.h"
#include "solve/Position.h"

namespace ks {

namespace {

std::vector<Mistake> findMistakes(const Progress& progress, const SolvedGrid& solution) {
  std::vector<std::uint8_t> cells;
  for (int cell = 0; cell < kCells; ++cell) cells.push_back(static_cast<std::uint8_t>(cell));
  sortReadingOrder(cells);
  std::vector<Mistake> mistakes;
  for (std::uint8_t cell : cells) {
    const int right = solution[cell];
    if (const int placed = progress.placed[cell]; placed != 0) {
      // A placed digit is judged alone; notes count only in an empty cell.
      if (placed != right) mistakes.push_back(Mistake{MistakeKind::WrongDigit, cell, placed, 0});
    } else if (const DigitMask notes = progress.notes[cell]; notes != 0 && (notes & digitBit(right)) == 0) {
      mistakes.push_back(Mistake{MistakeKind::LostDigit, cell, 0, notes});
    }
  }
  return mistakes;
}

SolutionCheck checkAgainstSolution(const Puzzle& puzzle, const Progress& progress, double timeoutSeconds,
                                   std::vector<Mistake>& mistakes) {
  SearchLimits limits;
  limits.deadline = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                           std::chrono::duration<double>(timeoutSeconds));
  const SearchResult result = searchSolutions(puzzle, limits);
  // Two solutions settle the matter even if the search was cut short, but none or one proves
  // nothing until it is complete. This has to come before the tests on the count.
  if (result.end != SearchEnd::Complete && result.count < 2) return SolutionCheck::GaveUp;
  if (result.count == 0) return SolutionCheck::None;
  if (result.count > 1) return SolutionCheck::Several;
  mistakes = findMistakes(progress, result.solutions[0]);
  return SolutionCheck::Unique;
}

bool allPlaced(const Progress& progress) {
  for (std::uint8_t digit : progress.placed)
    if (digit == 0) return false;
  return true;
}

}  // namespace

std::string_view mistakeKindName(MistakeKind kind) {
  return kind == MistakeKind::WrongDigit ? "wrong-digit" : "lost-digit";
}

bool stepWithheld(const Hint& hint) { return !hint.breaks.empty() || !hint.mistakes.empty(); }

Hint makeHint(const Puzzle& puzzle, const Progress& progress, const HintOptions& options) {
  Hint hint;
  hint.puzzle = puzzle;
  hint.logic = options.logic;
  SolverState state = stateFromProgress(puzzle, progress);
  hint.before = progressOfState(state);
  // Preset, so that each return without a step leaves after equal to before.
  hint.after = hint.before;
  hint.breaks = findRuleBreaks(state);
  // Compares the progress as the user gave it, not the candidates of the state.
  hint.solution = checkAgainstSolution(puzzle, progress, options.timeoutSeconds, hint.mistakes);
  if (stepWithheld(hint)) return hint;
  if (allPlaced(progress)) {
    hint.solved = true;
    return hint;
  }
  hint.step = nextStep(state, options.logic);
  if (hint.step) {
    applyStep(state, *hint.step);
    hint.after = progressOfState(state);
  } else if (options.logic != Logic::All) {
    hint.stronger = nextStep(state, Logic::All);
  }
  return hint;
}

}  // namespace ks
