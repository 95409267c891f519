#include "deductions/CageCombinations.h"

#include <array>
#include <bit>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/BoxWalks.h"
#include "core/CellSet.h"
#include "core/ConfinementUnits.h"
#include "core/DeductionLog.h"
#include "core/DerivedTables.h"
#include "core/DigitPlaces.h"
#include "core/SumGroup.h"

namespace ks {

namespace {

// The open places of each digit in each unit, kept in step with every removal this sweep makes; the sweep only
// ever removes digits from the cage it is working on.
class UnitPlaces {
 public:
  explicit UnitPlaces(const CandidateCube& cube) : known_(cube.openCells()) {
    DigitMask missing = 0;
    for (int u = 0; u < 27; ++u) {
      places_[u] = placesOfDigits(openMasksAt(cube, kConfinementUnits.cellAt[u]));
      missing |= confinedTo(u, 0);  // the digits with no place in the unit at all
    }
    anyMissing_ = missing != 0;
  }

  // Whether some unit holds some digit nowhere: such a unit confines the digit to every cage.
  bool anyMissing() const { return anyMissing_; }
  UnitMask unitsMissing(int d) const {
    UnitMask missing = 0;
    for (int u = 0; u < 27; ++u) missing |= static_cast<UnitMask>(places_[u][d] == 0) << u;
    return missing;
  }

  // The digits whose open places in unit u all lie among the positions `inside`, those open nowhere in it
  // included.
  DigitMask confinedTo(int u, PlaceBits inside) const {
    const PlacesOfDigits& places = places_[u];
    unsigned confined = 0;
#if defined(__SSE2__)
    // Digits 1..8 in the eight lanes of one register.
    const __m128i lanes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(places.data() + 1));
    const __m128i outside = _mm_andnot_si128(_mm_set1_epi16(static_cast<short>(inside)), lanes);
    const __m128i none = _mm_cmpeq_epi16(outside, _mm_setzero_si128());
    confined = (static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(none, none))) & 0xFFu) << 1;
    confined |= static_cast<unsigned>((places[9] & ~inside) == 0) << 9;
#else
    for (int d = 1; d <= 9; ++d) confined |= static_cast<unsigned>((places[d] & ~inside) == 0) << d;
#endif
    return static_cast<DigitMask>(confined);
  }

  void remove(int d, int cell) {
    known_[cell] &= static_cast<DigitMask>(~digitBit(d));
    for (int k = 0; k < 3; ++k) {
      PlaceBits& places = places_[kConfinementUnits.ofCell[cell][k]][d];
      places &= static_cast<PlaceBits>(~(1u << kConfinementUnits.positionIn[cell][k]));
      anyMissing_ = anyMissing_ || places == 0;
    }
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
  std::array<PlacesOfDigits, 27> places_;
  bool anyMissing_ = false;
};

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

void beginCageRecord(DeductionLog& log, const CandidateCube& cube, const GroupSpec& group, int cage, CellSet cells) {
  DeductionRecord& record = log.begin(Technique::Cage, group.groupSize);
  record.cage = cage;
  record.sum = group.groupSum;
  record.combinations = acceptedCombinations(cube, group);
  for (DigitMask combination : record.combinations) record.digits |= combination;
  cells.forEach([&](int cell) { log.addCell(cell); });
}

// Finds, for each digit, the first unit whose open places of the digit all lie in the cage, and acts on it.
// Only units that touch the cage, or hold the digit nowhere, can confine it (a digit open nowhere in the cage
// has its places in a touching unit outside the cage, unless the unit has none at all). Each touching unit is
// read for all nine digits at once, before any digit acts: acting on a digit moves no other digit's places.
// Each digit confined becomes a required digit of the cage's group.
template <DeductionSink Sink>
void confineDigits(SolverState& state, UnitPlaces& places, int c, CellSet cage, GroupSpec& group, Sink& sink) {
  const CageInUnits& in = state.derived.cageUnits[c];
  std::array<int, 10> firstUnit{};
  DigitMask confined = 0;
  for (UnitMask touching = in.touching; touching != 0; touching &= touching - 1) {
    const int u = std::countr_zero(touching);
    const DigitMask fresh = static_cast<DigitMask>(places.confinedTo(u, in.inside[u]) & ~confined);
    confined |= fresh;
    for (DigitMask rest = fresh; rest != 0; rest &= static_cast<DigitMask>(rest - 1))
      firstUnit[std::countr_zero(rest)] = u;
  }
  if (places.anyMissing()) {
    for (int d = 1; d <= 9; ++d) {
      const UnitMask missing = places.unitsMissing(d);
      if (missing == 0) continue;
      const int u = std::countr_zero(missing);
      if ((confined & digitBit(d)) == 0 || u < firstUnit[d]) firstUnit[d] = u;
      confined |= digitBit(d);
    }
  }
  for (; confined != 0; confined &= static_cast<DigitMask>(confined - 1)) {
    const int d = std::countr_zero(confined);
    const int u = firstUnit[d];
    const CellSet& unit = kConfinementUnits.cells[u];
    if constexpr (Sink::kRecords) beginConfinementRecord(sink, c, d, u, cage & unit);
    // A digit acts once per cage, in its first confining unit; keepDigits does not hold it yet.
    requireDigit(group, d);
    (cage & ~unit).forEach([&](int cell) {
      keepOnlyNoted(state.cube, cell, static_cast<DigitMask>(~digitBit(d)), sink);
      places.remove(d, cell);
    });
    endDeduction(sink);
  }
}

// The loader refuses cages of more than 10 cells, and all ten are stored; restrictGroup leaves groups of 9 or
// more alone. With cc on, the digits confinement found are the required ones, not the placed digits.
void collectCage(const SolverState& state, CellSet cage, GroupSpec& group) {
  const bool placedAreRequired = !state.switches.isOn(Switch::cc);
  cage.forEach(
      [&](int cell) { addGroupCell(group, state.cube, cell / kSide, cell % kSide, placedAreRequired, kMaxCageCells); });
}

// Whether every cell of the cage holds one open digit (its placed digit, if it has one), all different and
// adding up to the cage's sum. Without confinement, or while no unit lacks a digit, the cage's step then
// removes nothing: each digit it confines is one of those (confinement takes them from cells that hold other
// digits only), the placed digits it requires are too, and the one combination within their reach is their
// own set, which keeps every cell as it is.
bool cageIsSolved(const CandidateCube& cube, CellSet cage, int sum) {
  DigitMask seen = 0;
  int cells = 0;
  int total = 0;
  // Most cages still have a choice, so the scan stops at the first cell that shows one.
  const auto holdsOne = [&](int cell) {
    const DigitMask open = cube.openCells()[cell];
    const int placed = cube.placedCells()[cell];
    if (open == 0 || (open & (open - 1)) != 0 || (placed != 0 && open != digitBit(placed))) return false;
    seen |= open;
    ++cells;
    total += std::countr_zero(open);
    return true;
  };
  for (std::uint64_t bits = cage.low; bits != 0; bits &= bits - 1)
    if (!holdsOne(std::countr_zero(bits))) return false;
  for (std::uint64_t bits = cage.high; bits != 0; bits &= bits - 1)
    if (!holdsOne(64 + std::countr_zero(bits))) return false;
  return digitCount(seen) == cells && total == sum;
}

}  // namespace

template <DeductionSink Sink>
void CageCombinationSweep(SolverState& state, Sink& sink) {
  const DerivedTables& tables = state.derived;
  const bool confine = state.switches.isOn(Switch::cc);
  // Only confinement reads the place tables, so without it they are not built.
  std::optional<UnitPlaces> places;
  if (confine) places.emplace(state.cube);
  GroupSpec group;
  for (int c = 1; c <= state.cageCount; ++c) {
    // A solved cage that nothing can confine anything new into is passed over.
    if (!(confine && places->anyMissing()) && cageIsSolved(state.cube, tables.cageCells[c], state.cageSums[c]))
      continue;
    group.reset();
    group.groupSum = state.cageSums[c];
    CellSet cage = tables.cageCells[c];
    if (confine) confineDigits(state, *places, c, cage, group, sink);
    collectCage(state, cage, group);
    if constexpr (Sink::kRecords) beginCageRecord(sink, state.cube, group, c, cage);
    restrictGroup(state.cube, group, sink);
    endDeduction(sink);
    if (confine) places->refresh(state.cube, cage);
  }
}

template void CageCombinationSweep(SolverState&, NoRecords&);
template void CageCombinationSweep(SolverState&, DeductionLog&);

}  // namespace ks
