/*
 * Runs a solve for the screen: the candidates are worked out first, then painted, then tested for
 * a contradiction, whose verdict stays in the state's fatal flag.
 */
#include "shell/SolveDriver.h"

#include "shell/SolveLoop.h"

namespace ks {

void checkContradiction(SolverState& state, Console& console) {
  state.fatal = hasContradiction(state);
  console.moveCursor(23, 34);
  if (state.fatal) {
    console.setColour(colour::red);
    console.printText("Fatal");
    console.newLine();
    console.beep();
  } else {
    // Five blanks cover the five letters an earlier verdict may have left.
    console.printText("     ");
    console.newLine();
  }
  console.setColour(colour::white);
}

void SolveDriver(SolverState& state, Console& console, const BoardPainter& painter) {
  solvePuzzle(state);
  painter.paint(console, state);
  checkContradiction(state, console);
}

}  // namespace ks
