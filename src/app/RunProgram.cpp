/*
 * Carries one run from the blank screen through file name, puzzle and first solve to the command
 * loop. The caller's SolverState is reset, given the puzzle and then shared by all later steps.
 * The first solve is reported to afterSolve here, the later ones by the loop.
 */
#include "app/RunProgram.h"

#include <memory>

#include "app/FailureReport.h"
#include "app/FileNamePrompt.h"
#include "app/SolveDriver.h"
#include "display/BoardGrid.h"
#include "display/BoardLayout.h"
#include "display/OptionsPanel.h"
#include "io/PuzzleLoader.h"

namespace ks {

void startBoard(Console& console, SolverState& state, const BoardPainter& painter, Logic logic) {
  console.clearScreen();
  console.moveCursor(layout::kEndHintRow, layout::kEndHintColumn);
  console.printText("Press e to end");
  console.newLine();
  drawOptionsPanel(console, state.switches);
  drawBoardGrid(console);
  SolveDriver(state, console, painter, logic);
}

ProgramEnd runProgram(Console& console, SolverState& state, const std::optional<std::string>& puzzlePath,
                      const SolveObserver& afterSolve, const std::optional<Puzzle>& imported, Logic logic) {
  console.setGraphicsMode();
  state = SolverState{};
  console.clearScreen();

  // An imported puzzle replaces only the loading: without a puzzlePath the name is still asked
  // for.
  std::optional<std::string> name = puzzlePath ? puzzlePath : askFileName(console);
  if (!name) return ProgramEnd::Finished;  // input ended (window closed) before a name was given
  const LoadResult loaded = imported ? LoadResult(*imported) : loadPuzzle(*name);
  if (!loaded.ok()) {
    reportFileError(console, loaded.error(), *name);
    return ProgramEnd::LoadFailed;
  }
  setPuzzle(state, loaded.value());

  // Large, and made once per run before the first key.
  auto painter = std::make_unique<BoardPainter>();
  // Has to follow setPuzzle, since the painter is prepared for the state's puzzle, and precede
  // startBoard, whose solve already paints with it.
  painter->prepare(state);
  startBoard(console, state, *painter, logic);
  afterSolve(state);
  CommandLoop(state, console, *painter, afterSolve, logic);
  return ProgramEnd::Finished;
}

}  // namespace ks
