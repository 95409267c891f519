#include "shell/SolveLoop.h"

#include "core/BoxWalks.h"
#include "deductions/CageCombinations.h"
#include "deductions/InnieOutie.h"
#include "deductions/QuarterTurn.h"
#include "deductions/Singles.h"
#include "linebox/BoxLineInteractions.h"
#include "linebox/FishPatterns.h"
#include "subsets/HiddenSubsets.h"
#include "subsets/NakedSubsets.h"

namespace ks {

namespace {

// The switched techniques of each orientation run, in pass order (which is not the panel order).
struct SwitchedStep {
  Switch guard;
  void (*run)(SolverState&);
};

constexpr std::array<SwitchedStep, 11> kOrientationSteps{{
    {Switch::b1, PointingSweep},
    {Switch::hp, [](SolverState& s) { HiddenSubsetSweep(s, 2); }},
    {Switch::np, [](SolverState& s) { NakedSubsetSweep(s, 2); }},
    {Switch::xw, XWingSweep},
    {Switch::b2, ClaimingSweep},
    {Switch::ht, [](SolverState& s) { HiddenSubsetSweep(s, 3); }},
    {Switch::nt, [](SolverState& s) { NakedSubsetSweep(s, 3); }},
    {Switch::hq, [](SolverState& s) { HiddenSubsetSweep(s, 4); }},
    {Switch::nq, [](SolverState& s) { NakedSubsetSweep(s, 4); }},
    {Switch::sf, [](SolverState& s) { FishSweep(s, 3); }},
    {Switch::jf, [](SolverState& s) { FishSweep(s, 4); }},
}};

void runOrientation(SolverState& state) {
  HiddenSingleSweep(state);
  for (const SwitchedStep& step : kOrientationSteps)
    if (state.switches.isOn(step.guard)) step.run(state);
}

bool innieOutieWanted(const SolverState& state) {
  return state.cageLayoutComplete && (state.switches.isOn(Switch::io) || state.switches.isOn(Switch::ic));
}

// Every digit that has no open place among the nine cells given by cellOf.
template <typename CellOf>
bool unitMissesADigit(const SolverState& state, CellOf cellOf) {
  DigitMask seen = 0;
  for (int p = 0; p < kSide; ++p) {
    CellAt c = cellOf(p);
    seen |= state.cube.openMask(c.column, c.row);
  }
  return (seen & kAllDigits) != kAllDigits;
}

}  // namespace

void TechniquePass(SolverState& state) {
  CageCombinationSweep(state);
  if (innieOutieWanted(state)) InnieOutieSweep(state);
  NakedSingleSweep(state);
  // The board as stored, then turned a quarter turn clockwise; the turn back stands for the three further
  // clockwise turns that complete four.
  runOrientation(state);
  turnBoard(state);
  runOrientation(state);
  turnBoardBack(state);
}

void solvePuzzle(SolverState& state) {
  resetCandidates(state);
  // Flags only ever fall, so the total falls with every pass but the last; the bound is a safety net.
  for (int pass = 0; pass <= kFullTotal; ++pass) {
    int previous = state.candidateTotal;
    TechniquePass(state);
    state.candidateTotal = countCandidates(state);
    if (state.candidateTotal == previous) break;
  }
}

bool hasContradiction(const SolverState& state) {
  for (DigitMask open : state.cube.openCells())
    if (open == 0) return true;
  for (int k = 0; k < kSide; ++k) {
    if (unitMissesADigit(state, [k](int p) { return CellAt{k, p}; })) return true;
    if (unitMissesADigit(state, [k](int p) { return CellAt{p, k}; })) return true;
    if (unitMissesADigit(state, [k](int p) { return ReadingBoxes::cell(k, p); })) return true;
  }
  return false;
}

}  // namespace ks
