#include "killer/KillerSubset.h"

#include "core/DeductionLog.h"
#include "killer/KillerBoard.h"

namespace ks {
namespace {

using killer::CageFacts;
using killer::CageTable;

constexpr int kMaxSlots = kSide;

// The slots of one pattern: cells of the house standing alone, and cages (their cells in the house).
struct Slots {
  int count = 0;
  std::array<std::uint8_t, kMaxSlots> cage{};  // 0 for a cell standing alone
  std::array<std::uint8_t, kMaxSlots> cell{};  // the cell standing alone
  bool anyCage = false;
  CellSet covered;  // the house's cells inside some slot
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

bool outsideCanTake(const CandidateCube& cube, const CageFacts& cage, CellSet house, DigitMask digits) {
  for (int i = 0; i < cage.size; ++i)
    if (!killer::inSet(house, cage.cells[i]) && (cube.openCells()[cage.cells[i]] & digits) != 0) return true;
  return false;
}

template <DeductionSink Sink>
void describe(Sink& sink, const Slots& slots, const CageTable& cages, int house, DigitMask digits, int size) {
  if constexpr (Sink::kRecords) {
    DeductionRecord& record = sink.begin(Technique::KillerSubset, size);
    record.digits = digits;
    const auto index = static_cast<std::int8_t>(house % kSide);
    record.unit = {house < kSide ? UnitKind::Column : house < 2 * kSide ? UnitKind::Row : UnitKind::Box, index};
    for (int s = 0; s < slots.count; ++s) {
      if (slots.cage[s] == 0) {
        sink.addCell(slots.cell[s]);
        continue;
      }
      const CageFacts& cage = cages.cages[slots.cage[s]];
      if (record.cage == 0) record.cage = slots.cage[s];
      for (int i = 0; i < cage.size; ++i) sink.addCell(cage.cells[i]);
    }
  } else {
    (void)slots, (void)cages, (void)house, (void)digits, (void)size;
  }
}

// Naked form: the slots that must each hold one of `digits`; cells first, then cages none of whose cells in
// the house is already a slot.
Slots nakedSlots(const CandidateCube& cube, const CageTable& cages, int house, DigitMask digits) {
  const killer::HouseTable& houses = killer::houseTable();
  Slots slots;
  for (std::uint8_t cell : houses.cells[house]) {
    if ((cube.openCells()[cell] & ~digits & kAllDigits) != 0 || slots.count == kMaxSlots) continue;
    slots.cell[slots.count++] = cell;
    slots.covered.add(cell);
  }
  for (std::uint8_t cell : houses.cells[house]) {
    const int c = cages.cageOf[cell];
    if (c == 0 || killer::inSet(slots.covered, cell)) continue;
    const CageFacts& cage = cages.cages[c];
    const CellSet inHouse = cage.set & houses.sets[house];
    if (!(inHouse & slots.covered).empty() || !cage.usable || !everySetMeets(cage, digits) ||
        outsideCanTake(cube, cage, houses.sets[house], digits) || slots.count == kMaxSlots)
      continue;
    slots.cage[slots.count++] = static_cast<std::uint8_t>(c);
    slots.covered = killer::unite(slots.covered, inHouse);
    slots.anyCage = true;
  }
  return slots;
}

template <DeductionSink Sink>
bool applyNaked(SolverState& state, const CageTable& cages, int house, DigitMask digits, int size, Sink& sink) {
  const Slots slots = nakedSlots(state.cube, cages, house, digits);
  if (!slots.anyCage || slots.count != size) return false;
  describe(sink, slots, cages, house, digits, size);
  bool removed = false;
  for (std::uint8_t cell : killer::houseTable().cells[house])
    if (!killer::inSet(slots.covered, cell))
      removed |= killer::keepOnlyIn(state.cube, cell, static_cast<DigitMask>(~digits), sink);
  for (int s = 0; s < slots.count; ++s) {
    if (slots.cage[s] == 0) continue;
    removed |= killer::keepCageSets(
        state.cube, cages.cages[slots.cage[s]], [&](DigitMask set) { return digitsIn(set, digits) == 1; }, sink);
  }
  endDeduction(sink);
  return removed;
}

// Hidden form: the open places of `digits` in the house, a cage's places merged into one slot when the cage
// can hold at most one of them.
Slots hiddenSlots(const CandidateCube& cube, const CageTable& cages, int house, DigitMask digits) {
  const killer::HouseTable& houses = killer::houseTable();
  Slots slots;
  for (std::uint8_t cell : houses.cells[house]) {
    if ((cube.openCells()[cell] & digits) == 0 || killer::inSet(slots.covered, cell)) continue;
    if (slots.count == kMaxSlots) return {};
    const int c = cages.cageOf[cell];
    const CageFacts* cage = c == 0 ? nullptr : &cages.cages[c];
    if (cage != nullptr && cage->usable && noSetHoldsTwo(*cage, digits) &&
        killer::cellCount(cage->set & houses.sets[house]) > 1) {
      slots.cage[slots.count++] = static_cast<std::uint8_t>(c);
      slots.covered = killer::unite(slots.covered, cage->set & houses.sets[house]);
      slots.anyCage = true;
      continue;
    }
    slots.cell[slots.count++] = cell;
    slots.covered.add(cell);
  }
  return slots;
}

template <DeductionSink Sink>
bool applyHidden(SolverState& state, const CageTable& cages, int house, DigitMask digits, int size, Sink& sink) {
  const Slots slots = hiddenSlots(state.cube, cages, house, digits);
  if (!slots.anyCage || slots.count != size) return false;
  // Every digit must have a place in the house, or the pattern says nothing sound about the slots.
  for (int d = 1; d <= kSide; ++d) {
    if ((digits & digitBit(d)) == 0) continue;
    bool placed = false;
    for (std::uint8_t cell : killer::houseTable().cells[house]) placed |= (state.cube.openCells()[cell] & digitBit(d)) != 0;
    if (!placed) return false;
  }
  describe(sink, slots, cages, house, digits, size);
  const CellSet houseSet = killer::houseTable().sets[house];
  bool removed = false;
  for (int s = 0; s < slots.count; ++s) {
    if (slots.cage[s] == 0) {
      removed |= killer::keepOnlyIn(state.cube, slots.cell[s], digits, sink);
      continue;
    }
    const CageFacts& cage = cages.cages[slots.cage[s]];
    removed |= killer::keepCageSets(
        state.cube, cage, [&](DigitMask set) { return digitsIn(set, digits) == 1; }, sink);
    for (int i = 0; i < cage.size; ++i)
      if (!killer::inSet(houseSet, cage.cells[i]))
        removed |= killer::keepOnlyIn(state.cube, cage.cells[i], static_cast<DigitMask>(~digits), sink);
  }
  endDeduction(sink);
  return removed;
}

}  // namespace

template <DeductionSink Sink>
bool killerSubset(SolverState& state, Sink& sink) {
  CageTable cages;
  killer::readCages(state, cages);
  bool removed = false;
  for (int house = 0; house < killer::kHouses; ++house) {
    for (unsigned bits = 1; bits < 512; ++bits) {
      const int size = digitCount(static_cast<DigitMask>(bits));
      if (size < 2 || size > 4) continue;
      const auto digits = static_cast<DigitMask>(bits << 1);
      bool fell = applyNaked(state, cages, house, digits, size, sink);
      if (fell) killer::readCages(state, cages);
      const bool hiddenFell = applyHidden(state, cages, house, digits, size, sink);
      if (hiddenFell) killer::readCages(state, cages);
      removed |= fell || hiddenFell;
    }
  }
  return removed;
}

template bool killerSubset(SolverState&, NoRecords&);
template bool killerSubset(SolverState&, DeductionLog&);

}  // namespace ks
