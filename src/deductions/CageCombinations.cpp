#include "deductions/CageCombinations.h"

#include <array>

#include "deductions/BoxWalks.h"
#include "deductions/CellSet.h"
#include "deductions/SumGroup.h"

namespace ks {

namespace {

// The 27 units in confinement order for each j: column j, row j, box j (boxes in reading order).
struct ConfinementUnits {
  std::array<CellSet, 27> cells{};
  constexpr ConfinementUnits() {
    for (int j = 0; j < kSide; ++j) {
      for (int i = 0; i < kSide; ++i) {
        cells[3 * j].add(cellIndex(j, i));
        cells[3 * j + 1].add(cellIndex(i, j));
        CellAt b = ReadingBoxes::cell(j, i);
        cells[3 * j + 2].add(cellIndex(b.column, b.row));
      }
    }
  }
};

const ConfinementUnits kUnits;

// The open places of each digit, kept in step with every removal this sweep makes; the sweep only ever
// changes cells of the cage it is working on.
struct OpenPlaces {
  std::array<CellSet, 10> ofDigit{};

  explicit OpenPlaces(const CandidateCube& cube) {
    for (int cell = 0; cell < kCells; ++cell) {
      DigitMask open = cube.openCells()[cell];
      for (int d = 1; d <= 9; ++d)
        if ((open & digitBit(d)) != 0) ofDigit[d].add(cell);
    }
  }
  void refresh(const CandidateCube& cube, CellSet cells) {
    cells.forEach([&](int cell) {
      DigitMask open = cube.openCells()[cell];
      for (int d = 1; d <= 9; ++d) {
        if ((open & digitBit(d)) != 0) ofDigit[d].add(cell);
        else ofDigit[d].drop(cell);
      }
    });
  }
};

CellSet cellsOfCage(const CageMap& map, int cage) {
  CellSet s;
  for (int cell = 0; cell < kCells; ++cell)
    if (map.cells()[cell] == cage) s.add(cell);
  return s;
}

// Finds, for each digit, the first unit whose open places of the digit all lie in the cage, and acts on it.
void confineDigits(SolverState& state, OpenPlaces& places, CellSet cage) {
  SumGroup& g = state.sumGroup;
  for (int d = 1; d <= 9; ++d) {
    for (const CellSet& unit : kUnits.cells) {
      if (!(places.ofDigit[d] & unit & ~cage).empty()) continue;
      if (g.keepDigits[d] == 0) {
        ++g.requiredCount;
        g.requiredDigits[g.requiredCount] = d;
        g.keepDigits[d] = 1;
        (cage & ~unit).forEach([&](int cell) {
          state.cube.openCells()[cell] &= static_cast<DigitMask>(~digitBit(d));
          places.ofDigit[d].drop(cell);
        });
      }
      break;  // once a digit is kept, no later unit changes anything for it
    }
  }
}

void collectCage(SolverState& state, int cage) {
  SumGroup& g = state.sumGroup;
  const bool placedAreRequired = !state.switches.isOn(Switch::cc);
  for (int x = 0; x < kSide; ++x) {
    for (int y = 0; y < kSide; ++y) {
      if (state.cageMap.at(x, y) != cage) continue;
      ++g.groupSize;
      // The loader refuses cages of more than 10 cells; restrictGroup leaves groups of 9 or more alone.
      if (g.groupSize > 10) continue;
      g.groupCells[g.groupSize] = {static_cast<std::int8_t>(x), static_cast<std::int8_t>(y)};
      int placed = state.cube.placed(x, y);
      if (placedAreRequired && placed != 0) {
        ++g.requiredCount;
        g.requiredDigits[g.requiredCount] = placed;
        g.keepDigits[placed] = 1;
      }
    }
  }
}

}  // namespace

void CageCombinationSweep(SolverState& state) {
  OpenPlaces places(state.cube);
  const bool confine = state.switches.isOn(Switch::cc);
  for (int c = 1; c <= state.cageCount; ++c) {
    state.sumGroup.reset();
    state.sumGroup.groupSum = state.cageSums[c];
    CellSet cage = cellsOfCage(state.cageMap, c);
    if (confine) confineDigits(state, places, cage);
    collectCage(state, c);
    restrictGroup(state);
    places.refresh(state.cube, cage);
  }
  state.cageLayoutComplete = cageLayoutComplete(state);
}

bool cageLayoutComplete(const SolverState& state) {
  for (std::uint8_t cage : state.cageMap.cells())
    if (cage == 0) return false;
  for (int c = 1; c <= state.cageCount; ++c)
    if (state.cageSums[c] == 0) return false;
  return true;
}

}  // namespace ks
