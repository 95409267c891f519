#include "killer/KillerSubset.h"

#include "core/DeductionLog.h"
#include "killer/KillerBoard.h"

namespace ks {
namespace {

using killer::CageFacts;
using killer::CageTable;

using Places = std::uint16_t;  // bit p: place p (0..8) of the house

// A cage with cells in the house, as the patterns of that house see it.
struct HouseCage {
  const CageFacts* facts = nullptr;
  int number = 0;
  Places places = 0;      // its cells in the house
  DigitMask outside = 0;  // digits its cells outside the house can take
};

// One house prepared once for the 246 digit sets tried in it.
struct HouseView {
  int house = 0;
  std::array<DigitMask, kSide> open{};
  std::array<std::int8_t, kSide> cageAt{};  // index into cages, -1 for a cell without a usable cage
  std::array<HouseCage, kSide> cages{};
  int cageCount = 0;
};

HouseView viewOf(const CandidateCube& cube, const CageTable& table, int house) {
  const killer::HouseTable& houses = killer::houseTable();
  HouseView view;
  view.house = house;
  view.cageAt.fill(-1);
  for (int p = 0; p < kSide; ++p) {
    const int cell = houses.cells[house][p];
    view.open[p] = cube.openCells()[cell];
    const int number = table.cageOf[cell];
    if (number == 0 || !table.cages[number].usable) continue;
    int k = 0;
    while (k < view.cageCount && view.cages[k].number != number) ++k;
    if (k == view.cageCount) {
      const CageFacts& facts = table.cages[number];
      HouseCage& cage = view.cages[view.cageCount++];
      cage.facts = &facts;
      cage.number = number;
      for (int i = 0; i < facts.size; ++i)
        if (!houses.sets[house].contains(facts.cells[i])) cage.outside |= cube.openCells()[facts.cells[i]];
    }
    view.cages[k].places = static_cast<Places>(view.cages[k].places | (1u << p));
    view.cageAt[p] = static_cast<std::int8_t>(k);
  }
  return view;
}

// The slots of one pattern: places standing alone, and cages.
struct Slots {
  int count = 0;
  Places cells = 0;         // the places standing alone
  std::uint16_t cages = 0;  // bit k: cage k of the view
  Places covered = 0;
};

int digitsIn(DigitMask set, DigitMask digits) { return digitCount(static_cast<DigitMask>(set & digits)); }

bool everySetMeets(const CageFacts& cage, DigitMask digits) {
  for (int k = 0; k < cage.combinationCount; ++k)
    if ((cage.combinations[k] & digits) == 0) return false;
  return true;
}

bool noSetHoldsTwo(const CageFacts& cage, DigitMask digits) {
  for (int k = 0; k < cage.combinationCount; ++k)
    if (digitsIn(cage.combinations[k], digits) > 1) return false;
  return true;
}

int cellAt(const HouseView& view, int p) { return killer::houseTable().cells[view.house][p]; }

template <DeductionSink Sink>
void describe(Sink& sink, const HouseView& view, const Slots& slots, DigitMask digits, int size) {
  if constexpr (Sink::kRecords) {
    DeductionRecord& record = sink.begin(Technique::KillerSubset, size);
    record.digits = digits;
    const int house = view.house;
    const auto index = static_cast<std::int8_t>(house % kSide);
    record.unit = {house < kSide ? UnitKind::Column : house < 2 * kSide ? UnitKind::Row : UnitKind::Box, index};
    for (int p = 0; p < kSide; ++p)
      if ((slots.cells >> p) & 1u) sink.addCell(cellAt(view, p));
    record.detail = std::to_string(size) + " digits in " + std::to_string(slots.count) +
                    " slots of the unit, cages counted as slots: one digit each";
    for (int k = 0; k < view.cageCount; ++k) {
      if (((slots.cages >> k) & 1u) == 0) continue;
      const CageFacts& cage = *view.cages[k].facts;
      if (record.cage == 0) record.cage = view.cages[k].number;
      for (int i = 0; i < cage.size; ++i) sink.addCell(cage.cells[i]);
    }
  } else {
    (void)sink, (void)view, (void)slots, (void)digits, (void)size;
  }
}

// Naked form: places whose open digits all are among `digits`, then cages that must hold one of them inside
// the house and none of whose places is already a slot.
Slots nakedSlots(const HouseView& view, DigitMask digits) {
  Slots slots;
  for (int p = 0; p < kSide; ++p) {
    if ((view.open[p] & ~digits & kAllDigits) != 0) continue;
    slots.cells = static_cast<Places>(slots.cells | (1u << p));
    ++slots.count;
  }
  slots.covered = slots.cells;
  for (int k = 0; k < view.cageCount; ++k) {
    const HouseCage& cage = view.cages[k];
    if ((cage.places & slots.covered) != 0 || (cage.outside & digits) != 0 || !everySetMeets(*cage.facts, digits))
      continue;
    slots.cages = static_cast<std::uint16_t>(slots.cages | (1u << k));
    slots.covered = static_cast<Places>(slots.covered | cage.places);
    ++slots.count;
  }
  return slots;
}

template <DeductionSink Sink>
bool applyNaked(SolverState& state, const HouseView& view, DigitMask digits, int size, Sink& sink) {
  int alone = 0;
  for (int p = 0; p < kSide; ++p) alone += (view.open[p] & ~digits & kAllDigits) == 0;
  // With as many cells as digits it is a plain naked subset; with more, a contradiction to leave alone.
  if (alone >= size) return false;
  const Slots slots = nakedSlots(view, digits);
  if (slots.cages == 0 || slots.count != size) return false;
  describe(sink, view, slots, digits, size);
  bool removed = false;
  for (int p = 0; p < kSide; ++p)
    if (((slots.covered >> p) & 1u) == 0)
      removed |= killer::keepOnlyIn(state.cube, cellAt(view, p), static_cast<DigitMask>(~digits), sink);
  for (int k = 0; k < view.cageCount; ++k) {
    if (((slots.cages >> k) & 1u) == 0) continue;
    removed |= killer::keepCageSets(
        state.cube, *view.cages[k].facts, [&](DigitMask set) { return digitsIn(set, digits) == 1; }, sink);
  }
  endDeduction(sink);
  return removed;
}

// Hidden form: the open places of `digits` in the house, a cage's places merged into one slot when the cage
// can hold at most one of them.
Slots hiddenSlots(const HouseView& view, DigitMask digits) {
  Slots slots;
  for (int p = 0; p < kSide; ++p) {
    if ((view.open[p] & digits) == 0 || ((slots.covered >> p) & 1u) != 0) continue;
    const int k = view.cageAt[p];
    if (k >= 0 && digitCount(view.cages[k].places) > 1 && noSetHoldsTwo(*view.cages[k].facts, digits)) {
      slots.cages = static_cast<std::uint16_t>(slots.cages | (1u << k));
      slots.covered = static_cast<Places>(slots.covered | view.cages[k].places);
    } else {
      slots.cells = static_cast<Places>(slots.cells | (1u << p));
      slots.covered = static_cast<Places>(slots.covered | (1u << p));
    }
    ++slots.count;
  }
  return slots;
}

template <DeductionSink Sink>
bool applyHidden(SolverState& state, const HouseView& view, DigitMask digits, int size, Sink& sink) {
  Places open = 0;
  DigitMask present = 0;
  for (int p = 0; p < kSide; ++p) {
    if ((view.open[p] & digits) != 0) open = static_cast<Places>(open | (1u << p));
    present |= view.open[p];
  }
  // Every digit needs a place in the house; with no more places than digits it is a plain hidden subset.
  if ((present & digits) != digits || digitCount(open) <= size) return false;
  const Slots slots = hiddenSlots(view, digits);
  if (slots.cages == 0 || slots.count != size) return false;
  describe(sink, view, slots, digits, size);
  const CellSet houseSet = killer::houseTable().sets[view.house];
  bool removed = false;
  for (int p = 0; p < kSide; ++p)
    if ((slots.cells >> p) & 1u) removed |= killer::keepOnlyIn(state.cube, cellAt(view, p), digits, sink);
  for (int k = 0; k < view.cageCount; ++k) {
    if (((slots.cages >> k) & 1u) == 0) continue;
    const CageFacts& cage = *view.cages[k].facts;
    removed |= killer::keepCageSets(
        state.cube, cage, [&](DigitMask set) { return digitsIn(set, digits) == 1; }, sink);
    for (int i = 0; i < cage.size; ++i)
      if (!houseSet.contains(cage.cells[i]))
        removed |= killer::keepOnlyIn(state.cube, cage.cells[i], static_cast<DigitMask>(~digits), sink);
  }
  endDeduction(sink);
  return removed;
}

// The digit sets of two to four digits, once.
struct DigitSubsets {
  std::array<DigitMask, 246> sets{};
  std::array<std::uint8_t, 246> sizes{};
  constexpr DigitSubsets() {
    int n = 0;
    for (unsigned bits = 1; bits < 512; ++bits) {
      const int size = digitCount(static_cast<DigitMask>(bits));
      if (size < 2 || size > 4) continue;
      sets[n] = static_cast<DigitMask>(bits << 1);
      sizes[n++] = static_cast<std::uint8_t>(size);
    }
  }
};
constexpr DigitSubsets kSubsets{};

}  // namespace

template <DeductionSink Sink>
bool killerSubset(SolverState& state, Sink& sink) {
  CageTable cages;
  killer::readCages(state, cages);
  bool removed = false;
  for (int house = 0; house < killer::kHouses; ++house) {
    HouseView view = viewOf(state.cube, cages, house);
    if (view.cageCount == 0) continue;
    for (std::size_t i = 0; i < kSubsets.sets.size(); ++i) {
      const DigitMask digits = kSubsets.sets[i];
      const int size = kSubsets.sizes[i];
      bool fell = applyNaked(state, view, digits, size, sink);
      if (!fell) fell = applyHidden(state, view, digits, size, sink);
      if (!fell) continue;
      removed = true;
      killer::readCages(state, cages);
      view = viewOf(state.cube, cages, house);
    }
  }
  return removed;
}

template bool killerSubset(SolverState&, NoRecords&);
template bool killerSubset(SolverState&, DeductionLog&);

}  // namespace ks
