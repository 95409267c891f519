/*
 * Solves a puzzle once against the clock, then runs explainSolve on the same state for the records
 * behind the step count, technique counts, hardest technique and rating.
 */
#include "tools/solve/SolveReport.h"

#include <chrono>
#include <memory>

#include "explain/SolveExplanation.h"

namespace ks {

SolveReport solveAndReport(const Puzzle& puzzle, Logic logic, SwitchSet switches, TierMask tierLeftOut) {
  auto state = std::make_unique<SolverState>();
  setPuzzle(*state, puzzle);
  // Must be set before the solve below, which reads the state.
  state->tierLeftOut = tierLeftOut;
  SolveReport report;
  // The time includes working out the tier's tables of the puzzle, which its first solve does.
  const auto start = std::chrono::steady_clock::now();
  const SolveOutcome outcome = solveWithSwitches(*state, switches, logic);
  report.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

  report.solved = outcome.solved;
  report.candidatesLeft = outcome.candidatesLeft;
  // Read before explainSolve gets the state, so the masks show where the timed solve ended. Row 1,
  // column 2 goes to index 11; openMask takes the column first.
  for (int row = 0; row < kSide; ++row)
    for (int column = 0; column < kSide; ++column)
      report.open[static_cast<std::size_t>(row * kSide + column)] = state->cube.openMask(column, row);

  const SolveExplanation explanation = explainSolve(*state, 1, logic);
  report.steps = static_cast<int>(explanation.records.size());
  for (const DeductionRecord& record : explanation.records) ++report.uses[static_cast<std::size_t>(record.technique)];
  // Needs the finished counts, as does the rating.
  report.hardest = hardestTechnique(report.uses);
  report.rating = ratingOf(report.uses, report.solved);
  return report;
}

}  // namespace ks
