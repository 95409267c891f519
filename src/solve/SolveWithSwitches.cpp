/*
 * Runs one solve under a chosen set of switches and sums up the board it leaves. The set is
 * written into the state before solvePuzzle runs, and the outcome is then read off that same
 * state.
 */
#include "solve/SolveWithSwitches.h"

#include <algorithm>
#include <bit>

#include "solve/SolveLoop.h"

namespace ks {

int switchCount(SwitchSet set) { return std::popcount(static_cast<unsigned>(set)); }

bool contains(SwitchSet set, Switch s) { return (set >> static_cast<int>(s)) & 1u; }

// Table switches absent from the set are turned off, so no earlier setting survives.
void applySwitches(TechniqueSwitches& switches, SwitchSet set) {
  for (const SwitchInfo& info : kSwitchTable) switches.set(info.id, contains(set, info.id));
}

SwitchSet switchSetOf(const TechniqueSwitches& switches) {
  SwitchSet set = 0;
  for (const SwitchInfo& info : kSwitchTable)
    if (switches.isOn(info.id)) set = static_cast<SwitchSet>(set | switchBit(info.id));
  return set;
}

SolveOutcome solveWithSwitches(SolverState& state, SwitchSet set, Logic logic) {
  applySwitches(state.switches, set);
  SolveOutcome outcome;
  outcome.passes = solvePuzzle(state, logic);
  outcome.candidatesLeft = state.candidateTotal;
  outcome.contradiction = hasContradiction(state);
  const auto& placed = state.cube.placedCells();
  // A full board can still be wrong: a digit twice in a column leaves another without a place
  // there.
  const bool everyCellPlaced = std::none_of(placed.begin(), placed.end(), [](auto digit) { return digit == 0; });
  outcome.solved = everyCellPlaced && !outcome.contradiction;
  return outcome;
}

}  // namespace ks
