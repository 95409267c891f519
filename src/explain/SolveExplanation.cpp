#include "explain/SolveExplanation.h"

#include <memory>

#include "core/DeductionLog.h"

namespace ks {

namespace {

// The record's changes made on the board: its removals, then its placement.
void applyRecord(SolverState& board, const DeductionRecord& record) {
  for (const CellDigits& entry : record.removed)
    board.cube.openCells()[entry.cell] &= static_cast<DigitMask>(~entry.digits);
  if (record.placed) board.cube.placedCells()[record.placed->cell] = record.placed->digit;
}

// Replays the records from the start of the solve and stops at the first contradiction: the records after
// it are dropped, and the one that made it is named.
void keepUpToFirstContradiction(const SolverState& puzzle, SolveExplanation& explanation) {
  auto board = std::make_unique<SolverState>(puzzle);
  startSolve(*board);
  std::optional<Contradiction> first = findContradiction(*board);
  std::size_t kept = 0;
  for (; !first && kept < explanation.records.size(); ++kept) {
    applyRecord(*board, explanation.records[kept]);
    first = findContradiction(*board);
    if (first) explanation.lastRecord = kept;
  }
  if (!first) return;  // cannot happen: the records replay to the board the solve ended with
  if (explanation.lastRecord) kept = *explanation.lastRecord + 1;
  explanation.contradiction = first;
  explanation.unlisted = explanation.records.size() - kept;
  explanation.records.resize(kept);
}

}  // namespace

SolveExplanation explainSolve(const SolverState& state, int solveNumber, Logic logic) {
  auto copy = std::make_unique<SolverState>(state);
  DeductionLog log(*copy);
  solvePuzzleReporting(*copy, log, logic);

  SolveExplanation explanation;
  explanation.solve = solveNumber;
  explanation.records = log.records();
  explanation.candidates = copy->candidateTotal;
  explanation.passes = log.passes();
  for (std::uint8_t digit : copy->cube.placedCells())
    if (digit != 0) ++explanation.placed;
  for (const DeductionRecord& record : explanation.records) {
    TechniqueTotals& totals = explanation.totals[static_cast<std::size_t>(record.technique)];
    for (const CellDigits& entry : record.removed) totals.removed += digitCount(entry.digits);
    if (record.placed) ++totals.placed;
  }
  if (findContradiction(*copy)) keepUpToFirstContradiction(state, explanation);
  return explanation;
}

std::string_view techniqueName(Technique technique) {
  constexpr std::array<std::string_view, kTechniqueCount> kNames{
      "cage", "cage-confinement", "innie-outie", "naked-single", "hidden-single", "pointing", "claiming",
      "naked-subset", "hidden-subset", "x-wing", "swordfish", "jellyfish",
      // the killer tier
      "cage-permutations", "cage-split", "min-max", "innie-outie-difference", "wide-45", "cage-comparison",
      "killer-subset", "common-peer", "leftovers", "parity", "overlapping-sums", "chains", "forcing"};
  return kNames[static_cast<std::size_t>(technique)];
}

bool recordTouches(const DeductionRecord& record, const CellQuery& query) {
  const DigitMask asked = query.digit == 0 ? kAllDigits : digitBit(query.digit);
  for (const CellDigits& entry : record.removed)
    if (entry.cell == query.cell && (entry.digits & asked) != 0) return true;
  return record.placed && record.placed->cell == query.cell &&
         (query.digit == 0 || record.placed->digit == query.digit);
}

}  // namespace ks
