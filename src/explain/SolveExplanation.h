#pragma once
// The explanation of one solve: the records its techniques made, in order, and why it ended (the figures of
// the solve and the contradiction, with the record that took the last candidate).

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "core/DeductionRecord.h"
#include "core/SolverState.h"
#include "explain/CellNames.h"
#include "solve/SolveLoop.h"

namespace ks {

struct TechniqueTotals {
  int removed = 0;  // flags
  int placed = 0;   // digits
};

struct SolveExplanation {
  int solve = 0;  // 1 = the first solve after loading
  std::vector<DeductionRecord> records;
  int candidates = 0;  // open flags left
  int placed = 0;      // cells with a placed digit
  int passes = 0;
  std::array<TechniqueTotals, kTechniqueCount> totals{};  // indexed by Technique
  // The first contradiction of the solve: the first cell left without a digit, or digit without a place in
  // a unit, and the record that took its last candidate (none when the givens alone clash). The records stop
  // there; the techniques go on reasoning on a board without solution, and what they find then means nothing.
  std::optional<Contradiction> contradiction;
  std::optional<std::size_t> lastRecord;  // index in records of the one that took the last candidate
  std::size_t unlisted = 0;               // records made after it, not kept
};

// Solves a copy of `state` (its puzzle and switches) from scratch with a DeductionLog; the state itself is
// left alone.
SolveExplanation explainSolve(const SolverState& state, int solveNumber, Logic logic = Logic::Panel);

// The name of a technique in explanations: "cage", "naked-single", "x-wing", ...
std::string_view techniqueName(Technique technique);

// Whether the record changed the asked cell, or that digit of it (removed it, or placed it there).
bool recordTouches(const DeductionRecord& record, const CellQuery& query);

}  // namespace ks
