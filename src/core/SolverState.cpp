/*
 * Moves a puzzle into and out of the solver state and opens or counts its candidates; loading
 * leaves the cube untouched, so clearing it is a separate call.
 */
#include "core/SolverState.h"

namespace ks {

int CandidateCube::openCount(int column, int row) const { return digitCount(openMask(column, row)); }

void setPuzzle(SolverState& state, const Puzzle& puzzle) {
  state.cageMap = puzzle.cageMap;
  state.cageSums = puzzle.cageSums;
  state.cageCount = puzzle.cageCount;
  state.givens = puzzle.givens;
  deriveTables(puzzle, state.derived);
}

Puzzle puzzleOf(const SolverState& state) {
  return Puzzle{state.cageMap, state.cageSums, state.cageCount, state.givens};
}

// Leaves fatal and quarterTurns as they are and places no givens.
void resetCandidates(SolverState& state) {
  state.cube.openCells().fill(kAllDigits);
  state.cube.placedCells().fill(0);
  state.candidateTotal = kFullTotal;
}

// Counts afresh from the masks, neither reading nor updating candidateTotal.
int countCandidates(const SolverState& state) {
  int total = 0;
  for (DigitMask m : state.cube.openCells()) total += digitCount(m);
  return total;
}

}  // namespace ks
