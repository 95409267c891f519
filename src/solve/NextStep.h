#pragma once
// The simplest deduction a position allows, for a hint: the techniques are tried one at a time in one order of
// difficulty, and the first deduction of the first technique that finds one is the step. Unlike a pass, which
// runs every technique in its fixed order, this finds the easiest thing a person could see next.
//
// The order, simplest first:
//   hidden single, naked single, cage (the sum combinations of one cage), innies and outies of one cell,
//   pointing, claiming, cage confinement, innies and outies of two to eight cells, naked pair, hidden pair,
//   naked triple, hidden triple, X-wing, naked quad, hidden quad, swordfish, jellyfish; then, with the killer
//   logic, the killer tier in its own order.
// A technique runs as a whole sweep on a copy of the position; its first record was worked out from the
// position itself (the sweep changes nothing before it records), so that record alone is the step.

#include <optional>
#include <span>
#include <string_view>

#include "core/DeductionLog.h"
#include "core/DeductionRecord.h"
#include "core/SolverState.h"
#include "solve/Logic.h"

namespace ks {

struct StepTechnique {
  std::string_view name;  // as the README's list of the order names it
  Logic logic;            // the least logic that uses it
  void (*run)(SolverState& state, DeductionLog& log);
};

// Every technique a hint may try, in the order of difficulty.
std::span<const StepTechnique> stepTechniques();

// The first deduction of the simplest technique that `logic` allows and that finds one; nothing on a finished
// board or when none does. The record is numbered as pass 1.
std::optional<DeductionRecord> nextStep(const SolverState& state, Logic logic);

// Makes the step's changes: its removals, and its placement with the placed digit leaving the cell's houses
// and cage.
void applyStep(SolverState& state, const DeductionRecord& step);

}  // namespace ks
