#include "solve/Position.h"

namespace ks {

namespace {

bool sharesAHouse(const SolverState& state, int a, int b) {
  const int ca = a / kSide, ra = a % kSide, cb = b / kSide, rb = b % kSide;
  if (ca == cb || ra == rb) return true;
  if (ca / 3 == cb / 3 && ra / 3 == rb / 3) return true;
  const int cage = state.cageMap.at(ca, ra);
  return cage != 0 && cage == state.cageMap.at(cb, rb);
}

}  // namespace

SolverState stateFromProgress(const Puzzle& puzzle, const Progress& progress) {
  SolverState state;
  setPuzzle(state, puzzle);
  resetCandidates(state);
  for (int cell = 0; cell < kCells; ++cell) {
    const int column = cell / kSide, row = cell % kSide;
    if (const int digit = progress.placed[cell]; digit != 0) {
      state.cube.setPlaced(column, row, digit);
      state.cube.setOpenMask(column, row, digitBit(digit));
      continue;
    }
    if (progress.notes[cell] != 0) {
      state.cube.setOpenMask(column, row, progress.notes[cell]);
      continue;
    }
    DigitMask open = kAllDigits;
    for (int other = 0; other < kCells; ++other)
      if (progress.placed[other] != 0 && other != cell && sharesAHouse(state, cell, other))
        open &= static_cast<DigitMask>(~digitBit(progress.placed[other]));
    state.cube.setOpenMask(column, row, open);
  }
  state.candidateTotal = countCandidates(state);
  return state;
}

}  // namespace ks
