#include "app/CommandLoop.h"

#include "app/CommandKeys.h"
#include "app/SolveDriver.h"

namespace ks {

namespace {

// Applies the key to the switches; false for a key that means nothing.
bool applyKey(TechniqueSwitches& switches, char key) {
  if (key == kAllSwitchesKey) {
    switches.setAll(!switches.allOn());
    return true;
  }
  if (auto which = switchForKey(key)) {
    switches.flip(*which);
    return true;
  }
  return false;
}

}  // namespace

KeyOutcome runKey(SolverState& state, Console& console, const BoardPainter& painter, char key, Logic logic) {
  if (key == kEndKey) return KeyOutcome::End;
  if (!applyKey(state.switches, key)) return KeyOutcome::Ignored;
  SolveDriver(state, console, painter, logic);
  return KeyOutcome::Solved;
}

void CommandLoop(SolverState& state, Console& console, const BoardPainter& painter, const SolveObserver& afterSolve,
                 Logic logic) {
  for (;;) {
    std::optional<char> key = keyOf(console.pollKey());
    if (!key) continue;  // the host already waited up to a frame for it
    const KeyOutcome outcome = runKey(state, console, painter, *key, logic);
    if (outcome == KeyOutcome::End) return;
    if (outcome == KeyOutcome::Solved) afterSolve(state);
  }
}

}  // namespace ks
