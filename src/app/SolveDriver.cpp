#include "app/SolveDriver.h"

#include "display/BoardLayout.h"
#include "solve/SolveLoop.h"

namespace ks {

void checkContradiction(SolverState& state, Console& console) {
  state.fatal = hasContradiction(state);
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
  solvePuzzle(state, logic);
  painter.paint(console, state);
  checkContradiction(state, console);
}

}  // namespace ks
