#include "shell/CommandLoop.h"

#include "shell/CommandKeys.h"
#include "shell/SolveDriver.h"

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

void CommandLoop(SolverState& state, Console& console, const SolveObserver& afterSolve) {
  for (;;) {
    std::optional<char> key = keyOf(console.pollKey());
    if (!key) continue;  // the host already waited up to a frame for it
    if (*key == kEndKey) return;
    if (!applyKey(state.switches, *key)) continue;
    SolveDriver(state, console);
    afterSolve(state);
  }
}

}  // namespace ks
