/*
 * Rotates the cage map and both cube arrays together, so one cell index keeps matching across
 * them.
 */
#include "deductions/QuarterTurn.h"

namespace ks {

void turnBoard(SolverState& state) {
  turnCells(state.cageMap.cells());
  turnCells(state.cube.openCells());
  turnCells(state.cube.placedCells());
  state.quarterTurns = (state.quarterTurns + 1) % 4;
}

void turnBoardBack(SolverState& state) {
  turnCellsBack(state.cageMap.cells());
  turnCellsBack(state.cube.openCells());
  turnCellsBack(state.cube.placedCells());
  // Adding 3 steps back one turn modulo 4 without going negative: 0 becomes 3.
  state.quarterTurns = (state.quarterTurns + 3) % 4;
}

}  // namespace ks
