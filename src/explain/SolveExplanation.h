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
  std::optional<Contradiction> contradiction;
  std::optional<std::size_t> lastRecord;  // index in records of the one that took the last candidate
};

// Solves a copy of `state` (its puzzle and switches) from scratch with a DeductionLog; the state itself is
// left alone.
SolveExplanation explainSolve(const SolverState& state, int solveNumber, Logic logic = Logic::Panel);

// The name of a technique in explanations: "cage", "naked-single", "x-wing", ...
std::string_view techniqueName(Technique technique);

// Whether the record changed the asked cell, or that digit of it (removed it, or placed it there).
bool recordTouches(const DeductionRecord& record, const CellQuery& query);

}  // namespace ks
