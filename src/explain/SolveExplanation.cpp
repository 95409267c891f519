#include "explain/SolveExplanation.h"

#include <memory>

#include "core/DeductionLog.h"

namespace ks {

namespace {

// Whether the record removed the contradiction's last candidate: a flag of the empty cell, or the missing
// digit somewhere in its unit.
bool tookPartInContradiction(const DeductionRecord& record, const Contradiction& contradiction) {
  for (const CellDigits& entry : record.removed) {
    if (contradiction.cell >= 0
            ? entry.cell == contradiction.cell
            : (entry.digits & digitBit(contradiction.digit)) != 0 && unitHoldsCell(contradiction.unit, entry.cell))
      return true;
  }
  return false;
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
  explanation.contradiction = findContradiction(*copy);
  if (explanation.contradiction) {
    for (std::size_t i = explanation.records.size(); i-- > 0;) {
      if (tookPartInContradiction(explanation.records[i], *explanation.contradiction)) {
        explanation.lastRecord = i;
        break;
      }
    }
  }
  return explanation;
}

std::string_view techniqueName(Technique technique) {
  constexpr std::array<std::string_view, kTechniqueCount> kNames{
      "cage", "cage-confinement", "innie-outie", "naked-single", "hidden-single", "pointing", "claiming",
      "naked-subset", "hidden-subset", "x-wing", "swordfish", "jellyfish",
      // the killer tier
      "cage-permutations", "cage-split", "min-max", "innie-outie-difference", "wide-45", "cage-comparison",
      "killer-subset", "common-peer", "leftovers", "parity", "chains", "forcing"};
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
