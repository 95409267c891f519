#include "deductions/CageCombinations.h"

#include <array>
#include <bit>

#include "core/BoxWalks.h"
#include "core/CellSet.h"
#include "core/DeductionLog.h"
#include "core/DerivedTables.h"
#include "core/DigitPlaces.h"
#include "core/SumGroup.h"

namespace ks {

namespace {

// The 27 units in confinement order, unit 3j + k being column j (k = 0), row j (k = 1) or box j (k = 2, boxes
// in reading order), so ascending unit numbers are the scan order.
struct ConfinementUnits {
  std::array<CellSet, 27> cells{};
  std::array<std::array<int, 3>, kCells> ofCell{};
  constexpr ConfinementUnits() {
    for (int j = 0; j < kSide; ++j) {
      for (int i = 0; i < kSide; ++i) {
        cells[3 * j].add(cellIndex(j, i));
        cells[3 * j + 1].add(cellIndex(i, j));
        CellAt b = ReadingBoxes::cell(j, i);
        cells[3 * j + 2].add(cellIndex(b.column, b.row));
      }
    }
    for (int column = 0; column < kSide; ++column)
      for (int row = 0; row < kSide; ++row)
        ofCell[cellIndex(column, row)] = {3 * column, 3 * row + 1, 3 * ReadingBoxes::boxOf(column, row) + 2};
  }
};

constexpr ConfinementUnits kUnits;

using UnitMask = std::uint32_t;  // bit u = confinement unit u

// The open places of each digit and the units in which a digit is open nowhere, kept in step with every
// removal this sweep makes; the sweep only ever removes digits from the cage it is working on.
class OpenPlaces {
 public:
  explicit OpenPlaces(const CandidateCube& cube) : known_(cube.openCells()) {
    for (int column = 0; column < kSide; ++column) {
      const PlacesOfDigits rows = placesInColumn(cube, column);
      for (int d = 1; d <= 9; ++d) ofDigit_[d].addColumn(column, rows[d]);
    }
    for (int d = 1; d <= 9; ++d)
      for (int u = 0; u < 27; ++u)
        if ((ofDigit_[d] & kUnits.cells[u]).empty()) missing_[d] |= UnitMask{1} << u;
  }

  const CellSet& of(int d) const { return ofDigit_[d]; }
  UnitMask unitsMissing(int d) const { return missing_[d]; }

  void remove(int d, int cell) {
    known_[cell] &= static_cast<DigitMask>(~digitBit(d));
    ofDigit_[d].drop(cell);
    for (int u : kUnits.ofCell[cell])
      if ((ofDigit_[d] & kUnits.cells[u]).empty()) missing_[d] |= UnitMask{1} << u;
  }

  // Catches up with what restrictGroup removed from these cells.
  void refresh(const CandidateCube& cube, CellSet cells) {
    cells.forEach([&](int cell) {
      for (unsigned gone = known_[cell] & ~cube.openCells()[cell] & kAllDigits; gone != 0; gone &= gone - 1)
        remove(std::countr_zero(gone), cell);
    });
  }

 private:
  std::array<DigitMask, kCells> known_;  // the open digits of each cell as these tables reflect them
  std::array<CellSet, 10> ofDigit_{};
  std::array<UnitMask, 10> missing_{};
};

UnitMask unitsTouching(CellSet cage) {
  UnitMask units = 0;
  cage.forEach([&](int cell) {
    for (int u : kUnits.ofCell[cell]) units |= UnitMask{1} << u;
  });
  return units;
}

// Confinement units 3j, 3j + 1, 3j + 2 are column j, row j and box j (reading order) of the board as stored.
UnitRef confinementUnit(int u) {
  constexpr UnitKind kinds[3] = {UnitKind::Column, UnitKind::Row, UnitKind::Box};
  return {kinds[u % 3], static_cast<std::int8_t>(u / 3)};
}

void beginConfinementRecord(DeductionLog& log, int cage, int d, int u, CellSet inUnit) {
  DeductionRecord& record = log.begin(Technique::CageConfinement);
  record.cage = cage;
  record.digits = digitBit(d);
  record.unit = confinementUnit(u);
  inUnit.forEach([&](int cell) { log.addCell(cell); });
}

void beginCageRecord(DeductionLog& log, const SolverState& state, int cage, CellSet cells) {
  DeductionRecord& record = log.begin(Technique::Cage, state.sumGroup.groupSize);
  record.cage = cage;
  record.sum = state.sumGroup.groupSum;
  record.combinations = acceptedCombinations(state);
  for (DigitMask combination : record.combinations) record.digits |= combination;
  cells.forEach([&](int cell) { log.addCell(cell); });
}

// Finds, for each digit, the first unit whose open places of the digit all lie in the cage, and acts on it.
// Only units that touch the cage, or hold the digit nowhere, can confine it.
template <DeductionSink Sink>
void confineDigits(SolverState& state, OpenPlaces& places, int c, CellSet cage, Sink& sink) {
  SumGroup& g = state.sumGroup;
  const UnitMask touching = unitsTouching(cage);
  DigitMask openInCage = 0;
  cage.forEach([&](int cell) { openInCage |= state.cube.openCells()[cell]; });
  for (int d = 1; d <= 9; ++d) {
    const CellSet outsideCage = places.of(d) & ~cage;
    // A digit open nowhere in the cage has its places in a touching unit outside the cage, unless the unit
    // has none at all: then only the units missing it can confine it.
    const UnitMask reach = (openInCage & digitBit(d)) != 0 ? touching : 0;
    for (UnitMask candidates = reach | places.unitsMissing(d); candidates != 0; candidates &= candidates - 1) {
      const int u = std::countr_zero(candidates);
      const CellSet& unit = kUnits.cells[u];
      if (!(outsideCage & unit).empty()) continue;
      if constexpr (Sink::kRecords) beginConfinementRecord(sink, c, d, u, cage & unit);
      // A digit acts once per cage, in its first confining unit; keepDigits is still 0 for it here.
      ++g.requiredCount;
      g.requiredDigits[g.requiredCount] = d;
      g.keepDigits[d] = 1;
      (cage & ~unit).forEach([&](int cell) {
        keepOnlyNoted(state.cube, cell, static_cast<DigitMask>(~digitBit(d)), sink);
        places.remove(d, cell);
      });
      endDeduction(sink);
      break;
    }
  }
}

void collectCage(SolverState& state, CellSet cage) {
  SumGroup& g = state.sumGroup;
  const bool placedAreRequired = !state.switches.isOn(Switch::cc);
  cage.forEach([&](int cell) {
    ++g.groupSize;
    // The loader refuses cages of more than 10 cells; restrictGroup leaves groups of 9 or more alone.
    if (g.groupSize > 10) return;
    const int column = cell / kSide, row = cell % kSide;
    g.groupCells[g.groupSize] = {static_cast<std::int8_t>(column), static_cast<std::int8_t>(row)};
    int placed = state.cube.placed(column, row);
    if (placedAreRequired && placed != 0) {
      ++g.requiredCount;
      g.requiredDigits[g.requiredCount] = placed;
      g.keepDigits[placed] = 1;
    }
  });
}

template <DeductionSink Sink>
void sweepCages(SolverState& state, Sink& sink) {
  const DerivedTables& tables = state.derived;
  OpenPlaces places(state.cube);
  const bool confine = state.switches.isOn(Switch::cc);
  for (int c = 1; c <= state.cageCount; ++c) {
    state.sumGroup.reset();
    state.sumGroup.groupSum = state.cageSums[c];
    CellSet cage = tables.cageCells[c];
    if (confine) confineDigits(state, places, c, cage, sink);
    collectCage(state, cage);
    if constexpr (Sink::kRecords) beginCageRecord(sink, state, c, cage);
    restrictGroupReporting(state, sink);
    endDeduction(sink);
    places.refresh(state.cube, cage);
  }
  state.cageLayoutComplete = isCageLayoutComplete(state);
}

}  // namespace

void CageCombinationSweepReporting(SolverState& state, DeductionLog& log) { sweepCages(state, log); }

void CageCombinationSweep(SolverState& state) {
  NoRecords none;
  sweepCages(state, none);
}

bool isCageLayoutComplete(const SolverState& state) {
  for (std::uint8_t cage : state.cageMap.cells())
    if (cage == 0) return false;
  for (int c = 1; c <= state.cageCount; ++c)
    if (state.cageSums[c] == 0) return false;
  return true;
}

}  // namespace ks
