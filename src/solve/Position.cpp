#include "solve/Position.h"

#include "core/BoxWalks.h"

namespace ks {

namespace {

// A placed digit outside 1..9 places nothing (a progress built by hand may hold one).
int placedDigit(const Progress& progress, int cell) {
  const int digit = progress.placed[static_cast<std::size_t>(cell)];
  return digit <= 9 ? digit : 0;
}

// The digits placed in the cell's column, row, box and cage.
DigitMask digitsSeenBy(const CageMap& cages, const Progress& progress, int cell) {
  const int column = cell / kSide, row = cell % kSide;
  const int cage = cages.cells()[static_cast<std::size_t>(cell)];
  DigitMask seen = 0;
  for (int other = 0; other < kCells; ++other) {
    const int digit = placedDigit(progress, other);
    if (digit == 0 || other == cell) continue;
    const int otherColumn = other / kSide, otherRow = other % kSide;
    const bool shares = otherColumn == column || otherRow == row ||
                        ReadingBoxes::boxOf(otherColumn, otherRow) == ReadingBoxes::boxOf(column, row) ||
                        (cage != 0 && cages.cells()[static_cast<std::size_t>(other)] == cage);
    if (shares) seen |= digitBit(digit);
  }
  return seen;
}

}  // namespace

SolverState stateFromProgress(const Puzzle& puzzle, const Progress& progress) {
  SolverState state;
  setPuzzle(state, puzzle);
  placeProgress(state, progress);
  return state;
}

void placeProgress(SolverState& state, const Progress& progress) {
  state.cageLayoutComplete = state.derived.cageLayoutComplete;
  for (int cell = 0; cell < kCells; ++cell) {
    const auto at = static_cast<std::size_t>(cell);
    const int digit = placedDigit(progress, cell);
    state.cube.placedCells()[at] = static_cast<std::uint8_t>(digit);
    if (digit != 0) {
      state.cube.openCells()[at] = digitBit(digit);
    } else if (progress.notes[at] != 0) {
      state.cube.openCells()[at] = static_cast<DigitMask>(progress.notes[at] & kAllDigits);
    } else {
      state.cube.openCells()[at] = static_cast<DigitMask>(kAllDigits & ~digitsSeenBy(state.cageMap, progress, cell));
    }
  }
  state.candidateTotal = countCandidates(state);
}

Progress progressOfState(const SolverState& state) {
  Progress progress;
  for (int cell = 0; cell < kCells; ++cell) {
    const auto at = static_cast<std::size_t>(cell);
    progress.placed[at] = state.cube.placedCells()[at];
    if (progress.placed[at] == 0) progress.notes[at] = state.cube.openCells()[at];
  }
  return progress;
}

}  // namespace ks
