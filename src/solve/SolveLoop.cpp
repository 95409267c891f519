#include "solve/SolveLoop.h"

#include <bit>
#include <optional>

#include "core/BoxWalks.h"
#include "core/DeductionLog.h"
#include "deductions/CageCombinations.h"
#include "deductions/InnieOutie.h"
#include "deductions/QuarterTurn.h"
#include "deductions/Singles.h"
#include "killer/Forcing.h"
#include "killer/KillerTier.h"
#include "linebox/BoxLineInteractions.h"
#include "linebox/FishPatterns.h"
#include "solve/FinishedBoard.h"
#include "subsets/HiddenSubsets.h"
#include "subsets/NakedSubsets.h"

namespace ks {

namespace {

// The switched techniques of each orientation run, in pass order (which is not the panel order).
template <DeductionSink Sink>
struct SwitchedStep {
  Switch guard;
  void (*run)(SolverState&, Sink&);
};

// A subset or fish sweep of one size, as a step.
template <DeductionSink Sink, void (*Sweep)(SolverState&, int, Sink&), int K>
void ofSize(SolverState& state, Sink& sink) {
  Sweep(state, K, sink);
}

template <DeductionSink Sink>
constexpr std::array<SwitchedStep<Sink>, 11> kOrientationSteps{{
    {Switch::b1, PointingSweep<Sink>},
    {Switch::hp, ofSize<Sink, HiddenSubsetSweep<Sink>, 2>},
    {Switch::np, ofSize<Sink, NakedSubsetSweep<Sink>, 2>},
    {Switch::xw, XWingSweep<Sink>},
    {Switch::b2, ClaimingSweep<Sink>},
    {Switch::ht, ofSize<Sink, HiddenSubsetSweep<Sink>, 3>},
    {Switch::nt, ofSize<Sink, NakedSubsetSweep<Sink>, 3>},
    {Switch::hq, ofSize<Sink, HiddenSubsetSweep<Sink>, 4>},
    {Switch::nq, ofSize<Sink, NakedSubsetSweep<Sink>, 4>},
    {Switch::sf, ofSize<Sink, FishSweep<Sink>, 3>},
    {Switch::jf, ofSize<Sink, FishSweep<Sink>, 4>},
}};

template <DeductionSink Sink>
void runOrientation(SolverState& state, Sink& sink) {
  HiddenSingleSweep(state, sink);
  for (const SwitchedStep<Sink>& step : kOrientationSteps<Sink>)
    if (state.switches.isOn(step.guard)) step.run(state, sink);
}

bool innieOutieWanted(const SolverState& state) {
  return state.derived.cageLayoutComplete && (state.switches.isOn(Switch::io) || state.switches.isOn(Switch::ic));
}

// The smallest digit that has no open place among the nine cells given by cellOf, or 0.
template <typename CellOf>
int digitMissingIn(const SolverState& state, CellOf cellOf) {
  DigitMask seen = 0;
  for (int p = 0; p < kSide; ++p) {
    CellAt c = cellOf(p);
    seen |= state.cube.openMask(c.column, c.row);
  }
  const DigitMask missing = static_cast<DigitMask>(~seen & kAllDigits);
  return missing == 0 ? 0 : std::countr_zero(missing);
}

template <DeductionSink Sink>
void runPass(SolverState& state, Sink& sink) {
  CageCombinationSweep(state, sink);
  if (innieOutieWanted(state)) InnieOutieSweep(state, sink);
  NakedSingleSweep(state, sink);
  // The board as stored, then turned a quarter turn clockwise; the turn back stands for the three further
  // clockwise turns that complete four.
  runOrientation(state, sink);
  turnBoard(state);
  runOrientation(state, sink);
  turnBoardBack(state);
}

// Givens are the puzzle's, not deductions: they stand on the board before the first pass, and leave their
// column, row, box and cage as any placed digit does. A puzzle without givens starts from every digit open.
void placeGivens(SolverState& state) {
  bool placed = false;
  for (int cell = 0; cell < kCells; ++cell) {
    if (const int digit = state.givens[static_cast<std::size_t>(cell)]; digit != 0) {
      placeDigit(state, cell / kSide, cell % kSide, digit);
      placed = true;
    }
  }
  if (placed) state.candidateTotal = countCandidates(state);
}

// Passes from the board as it stands until one removes nothing; `passes` counts on from the passes before.
template <DeductionSink Sink>
int runPasses(SolverState& state, Sink& sink, int passes) {
  // Flags only ever fall, so the total falls with every pass but the last; the bound is a safety net.
  const int first = passes;
  while (passes - first <= kFullTotal) {
    if constexpr (Sink::kRecords) sink.startPass(passes + 1);
    int previous = state.candidateTotal;
    runPass(state, sink);
    ++passes;
    state.candidateTotal = countCandidates(state);
    if (state.candidateTotal == previous) break;
    // The pass that would find nothing on a finished board is counted without being run.
    if (state.candidateTotal == kCells && isFinishedBoard(state)) {
      if constexpr (Sink::kRecords) sink.startPass(passes + 1);
      ++passes;
      break;
    }
  }
  return passes;
}

bool tierWanted(const SolverState& state) {
  for (std::uint8_t digit : state.cube.placedCells())
    if (digit == 0) return !hasContradiction(state);
  return false;
}

// What follows an assumption of forcing: the passes, and the tier's techniques that cost microseconds a call
// (min-max, at a tenth to a quarter of a millisecond, last), at most kForcingSteps of them, each followed by
// the passes again. Innie-outie-difference, wide-45, killer subsets and chains cost too much to run after every
// one of the hundreds of assumptions a forcing call may try.
constexpr int kForcingSteps = 6;

template <DeductionSink Sink>
constexpr std::array<TierStep<Sink>, 6> kForcingTier{{{Technique::CagePermutations, cagePermutations<Sink>},
                                                      {Technique::CommonPeer, commonPeer<Sink>},
                                                      {Technique::CageComparison, cageComparison<Sink>},
                                                      {Technique::Leftovers, leftovers<Sink>},
                                                      {Technique::Parity, parity<Sink>},
                                                      {Technique::MinMax, minMax<Sink>, minMaxWhereChanged<Sink>}}};

bool leftOut(const SolverState& state, Technique technique) { return (state.tierLeftOut & tierBit(technique)) != 0; }

// Min-max, the dearest of them, runs at most kForcingMinMax times after one assumption.
constexpr int kForcingMinMax = 1;

// One technique of the tier. Given `settled`, a board of this solve on which the whole tier found nothing
// (forcing starts from one, and its assumptions and deductions only narrow it), the sweeps over the groups of
// the rule of 45 pass by the groups whose cells have not changed since: they would find nothing there again.
template <DeductionSink Sink>
bool runTierTechnique(const TierStep<Sink>& tier, SolverState& state, const CandidateCube* settled, Sink& sink) {
  if (settled != nullptr && tier.runWhereChanged != nullptr) return tier.runWhereChanged(state, *settled, sink);
  return tier.run(state, sink);
}

template <DeductionSink Sink>
void propagateAssumption(SolverState& state, const CandidateCube& settled, Sink& sink) {
  int passes = runPasses(state, sink, 0);
  int minMaxLeft = kForcingMinMax;
  for (int step = 0; step < kForcingSteps && tierWanted(state); ++step) {
    bool removed = false;
    for (const TierStep<Sink>& tier : kForcingTier<Sink>) {
      if (tier.technique == Technique::MinMax && minMaxLeft-- <= 0) break;
      if (leftOut(state, tier.technique)) continue;
      if ((removed = runTierTechnique(tier, state, &settled, sink))) break;
    }
    if (!removed) return;
    state.candidateTotal = countCandidates(state);
    passes = runPasses(state, sink, passes);
  }
}

// The context is the board forcing starts from.
void propagateForForcing(void* context, SolverState& state, DeductionLog* log) {
  const CandidateCube& settled = *static_cast<const CandidateCube*>(context);
  if (log != nullptr) {
    propagateAssumption(state, settled, *log);
    return;
  }
  NoRecords none;
  propagateAssumption(state, settled, none);
}

// The first technique of the tier, in its order, that removes something; forcing only when asked for.
// `settled` is the board forcing last started from, once it has.
template <DeductionSink Sink>
bool runTierStep(SolverState& state, Sink& sink, Logic logic, std::optional<CandidateCube>& settled) {
  const CandidateCube* since = settled ? &*settled : nullptr;
  for (const TierStep<Sink>& step : kKillerTier<Sink>)
    if (!leftOut(state, step.technique) && runTierTechnique(step, state, since, sink)) return true;
  if (logic != Logic::All || leftOut(state, Technique::Forcing)) return false;
  settled = state.cube;
  const ForcingPropagation propagation{&*settled, propagateForForcing};
  return forcing(state, propagation, sink);
}

// From the board as it stands (after the reset, or a user's position) to where the logic stops.
template <DeductionSink Sink>
int solveOn(SolverState& state, Sink& sink, Logic logic) {
  if (logic == Logic::Panel) return runPasses(state, sink, 0);
  const TechniqueSwitches asSwitched = state.switches;
  state.switches.setAll(true);
  int passes = runPasses(state, sink, 0);
  std::optional<CandidateCube> settled;
  while (tierWanted(state)) {
    if constexpr (Sink::kRecords) sink.startPass(passes + 1);
    if (!runTierStep(state, sink, logic, settled)) {
      if constexpr (Sink::kRecords) sink.startPass(passes);
      break;
    }
    ++passes;
    state.candidateTotal = countCandidates(state);
    passes = runPasses(state, sink, passes);
  }
  state.switches = asSwitched;
  return passes;
}

template <DeductionSink Sink>
int solveWith(SolverState& state, Sink& sink, Logic logic) {
  startSolve(state);
  return solveOn(state, sink, logic);
}

}  // namespace

void startSolve(SolverState& state) {
  resetCandidates(state);
  placeGivens(state);
}

int solvePuzzleReporting(SolverState& state, DeductionLog& log, Logic logic) { return solveWith(state, log, logic); }

void TechniquePass(SolverState& state) {
  NoRecords none;
  runPass(state, none);
}

int solvePuzzle(SolverState& state, Logic logic) {
  NoRecords none;
  return solveWith(state, none, logic);
}

int solveFromPosition(SolverState& state, Logic logic) {
  NoRecords none;
  state.candidateTotal = countCandidates(state);
  return solveOn(state, none, logic);
}

int solveFromPositionReporting(SolverState& state, DeductionLog& log, Logic logic) {
  state.candidateTotal = countCandidates(state);
  return solveOn(state, log, logic);
}

std::optional<Contradiction> findContradiction(const SolverState& state) {
  for (int cell = 0; cell < kCells; ++cell)
    if (state.cube.openCells()[cell] == 0) return Contradiction{cell, 0, {}};
  for (int k = 0; k < kSide; ++k) {
    const auto index = static_cast<std::int8_t>(k);
    if (int d = digitMissingIn(state, [k](int p) { return CellAt{k, p}; }))
      return Contradiction{-1, d, {UnitKind::Column, index}};
    if (int d = digitMissingIn(state, [k](int p) { return CellAt{p, k}; }))
      return Contradiction{-1, d, {UnitKind::Row, index}};
    if (int d = digitMissingIn(state, [k](int p) { return ReadingBoxes::cell(k, p); }))
      return Contradiction{-1, d, {UnitKind::Box, index}};
  }
  return std::nullopt;
}

bool hasContradiction(const SolverState& state) { return findContradiction(state).has_value(); }

}  // namespace ks
