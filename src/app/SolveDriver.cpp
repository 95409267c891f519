/*
 * Runs one solve on the state, paints the result and then shows or erases the contradiction mark.
 * The verdict is kept in state.fatal as well as on the screen.
 */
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
    // Five blanks cover the five letters of "Fatal" left by an earlier solve.
    console.printText("     ");
    console.newLine();
  }
  // Restores white on both paths, so that text printed later does not come out red.
  console.setColour(colour::kWhite);
}

void SolveDriver(SolverState& state, Console& console, const BoardPainter& painter, Logic logic) {
  // The panel's logic is the one entry point's solve; the tier's logic runs the pass loop with the tier.
  bool contradiction = false;
  // This solve reports the contradiction in its result; after solvePuzzle the state has to be
  // examined for one.
  if (logic == Logic::Panel) {
    contradiction = solveWithSwitches(state, switchSetOf(state.switches)).contradiction;
  } else {
    solvePuzzle(state, logic);
    contradiction = hasContradiction(state);
  }
  painter.paint(console, state);
  showContradiction(state, contradiction, console);
}

}  // namespace ks
