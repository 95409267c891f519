#include "app/SolveDriver.h"

#include "display/BoardLayout.h"
#include "solve/SolveLoop.h"
#include "solve/SolveWithSwitches.h"

namespace ks {

void checkContradiction(SolverState& state, Console& console) {
  showContradiction(state, hasContradiction(state), console);
}

void showContradiction(SolverState& state, bool contradiction, Console& console) {
  state.fatal = contradiction;
  console.moveCursor(layout::kFatalRow, layout::kFatalColumn);
  if (state.fatal) {
    console.setColour(colour::kRed);
    console.printText("Fatal");
    console.newLine();
    console.beep();
  } else {
    console.printText("     ");
    console.newLine();
  }
  console.setColour(colour::kWhite);
}

void SolveDriver(SolverState& state, Console& console, const BoardPainter& painter, Logic logic) {
  const SolveOutcome outcome = solveWithSwitches(state, switchSetOf(state.switches), logic);
  painter.paint(console, state);
  showContradiction(state, outcome.contradiction, console);
}

}  // namespace ks
