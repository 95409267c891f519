#include "solve/Position.h"

#include <array>

#include "core/BoxWalks.h"

namespace ks {

namespace {

// A placed digit outside 1..9 places nothing (a progress built by hand may hold one).
int placedDigit(const Progress& progress, int cell) {
  const int digit = progress.placed[static_cast<std::size_t>(cell)];
  return digit <= 9 ? digit : 0;
}

// The digits placed in each column, row, box and cage, gathered once for every cell's look-up.
struct PlacedByHouse {
  std::array<DigitMask, kSide> columns{}, rows{}, boxes{};
  std::array<DigitMask, kMaxCage + 1> cages{};

  PlacedByHouse(const CageMap& cageMap, const Progress& progress) {
    for (int cell = 0; cell < kCells; ++cell) {
      const int digit = placedDigit(progress, cell);
      if (digit == 0) continue;
      const int column = cell / kSide, row = cell % kSide;
      columns[column] |= digitBit(digit);
      rows[row] |= digitBit(digit);
      boxes[ReadingBoxes::boxOf(column, row)] |= digitBit(digit);
      cages[cageMap.cells()[static_cast<std::size_t>(cell)]] |= digitBit(digit);
    }
  }

  // Cage 0 joins no cells, so its digits rule nothing out.
  DigitMask seenBy(const CageMap& cageMap, int cell) const {
    const int column = cell / kSide, row = cell % kSide;
    const int cage = cageMap.cells()[static_cast<std::size_t>(cell)];
    return static_cast<DigitMask>(columns[column] | rows[row] | boxes[ReadingBoxes::boxOf(column, row)] |
                                  (cage != 0 ? cages[cage] : 0));
  }
};

}  // namespace

SolverState stateFromProgress(const Puzzle& puzzle, const Progress& progress) {
  SolverState state;
  setPuzzle(state, puzzle);
  placeProgress(state, progress);
  return state;
}

void placeProgress(SolverState& state, const Progress& progress) {
  const PlacedByHouse placed(state.cageMap, progress);
  for (int cell = 0; cell < kCells; ++cell) {
    const auto at = static_cast<std::size_t>(cell);
    const int digit = placedDigit(progress, cell);
    state.cube.placedCells()[at] = static_cast<std::uint8_t>(digit);  // a kept state may hold an older position
    if (digit != 0) {
      state.cube.openCells()[at] = digitBit(digit);
    } else if (progress.notes[at] != 0) {
      state.cube.openCells()[at] = static_cast<DigitMask>(progress.notes[at] & kAllDigits);
    } else {
      state.cube.openCells()[at] = static_cast<DigitMask>(kAllDigits & ~placed.seenBy(state.cageMap, cell));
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
