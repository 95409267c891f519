/*
 * Narrows candidates by weighing two regions against each other, using just the cells that each
 * has to itself. leftovers() lists the regions, forms the pairs and passes them to balance(),
 * which edits state.cube directly, so later pairs work on what earlier ones left. It makes one
 * sweep and does not go back to pairs already tried.
 */
#include "killer/Leftovers.h"

#include "core/DeductionLog.h"
#include "killer/KillerBoard.h"
#include "killer/TierGroups.h"

namespace ks {
namespace {

DigitMask openIn(const CandidateCube& cube, CellSet cells) {
  DigitMask open = 0;
  cells.forEach([&](int cell) { open |= cube.openCells()[cell]; });
  return open;
}

// Houses are numbered columns 0 to 8, rows 9 to 17, boxes 18 to 26, so house 20 becomes box 2.
UnitRef unitOfHouse(int house) {
  const auto index = static_cast<std::int8_t>(house % kSide);
  return {house < kSide ? UnitKind::Column : house < 2 * kSide ? UnitKind::Row : UnitKind::Box, index};
}

// A side of a pair: a union of houses; `house` and `cage` name it for the record (the first house or the
// nine-cell cage).
struct Side {
  CellSet cells;
  std::array<int, 2> houses{-1, -1};
  int cage = 0;
};

// The caller must pass sides that hold each digit equally often; this is not checked here.
template <DeductionSink Sink>
bool balance(SolverState& state, const Side& a, const Side& b, Sink& sink) {
  const CellSet onlyA = killer::without(a.cells, b.cells), onlyB = killer::without(b.cells, a.cells);
  if (onlyA.empty() || onlyB.empty()) return false;
  const DigitMask openA = openIn(state.cube, onlyA), openB = openIn(state.cube, onlyB);
  // Different unions mean some digit is open on one side alone, so a record is begun only when
  // there is something to strike.
  if (openA == openB) return false;
  if constexpr (Sink::kRecords) {
    DeductionRecord& record = sink.begin(Technique::Leftovers, killer::cellCount(onlyA));
    record.digits = static_cast<DigitMask>(openA & openB);
    record.cage = a.cage != 0 ? a.cage : b.cage;
    for (const Side* side : {&a, &b})
      for (int house : side->houses)
        if (house >= 0) record.groupUnits.push_back(unitOfHouse(house));
    if (!record.groupUnits.empty()) record.unit = record.groupUnits.front();
    onlyA.forEach([&](int cell) { sink.addCell(cell); });
    onlyB.forEach([&](int cell) { sink.addCell(cell); });
    record.detail = "the cells of one side outside the other hold the same digits as the other's outside it";
  }
  bool removed = false;
  // With openA {1,2,5} and openB {2,5,9}, the first side loses 1 and the second loses 9. Both
  // masks were read before either loop.
  onlyA.forEach([&](int cell) { removed |= killer::keepOnlyIn(state.cube, cell, openB, sink); });
  onlyB.forEach([&](int cell) { removed |= killer::keepOnlyIn(state.cube, cell, openA, sink); });
  endDeduction(sink);
  return removed;
}

}  // namespace

template <DeductionSink Sink>
bool leftovers(SolverState& state, Sink& sink) {
  const killer::HouseTable& houses = killer::houseTable();
  std::array<Side, killer::kHouses + kMaxCage> singles{};
  int count = 0;
  for (int h = 0; h < killer::kHouses; ++h) singles[count++] = {houses.sets[h], {h, -1}, 0};
  for (int c = 1; c <= state.cageCount; ++c) {
    const CellSet cells = state.derived.cageCells[c];
    // Nine different digits can only be 1 to 9, which total 45, so such a cage works like a house.
    if (killer::cellCount(cells) == kSide && state.cageSums[c] == 45) singles[count++] = {cells, {-1, -1}, c};
  }
  bool removed = false;
  for (int i = 0; i < count; ++i) {
    for (int j = i + 1; j < count; ++j) {
      const int shared = killer::cellCount(singles[i].cells & singles[j].cells);
      // A line crossing a box shares 3 cells and leaves 6 on each side; a row and a column share
      // one and are skipped. Nine shared cells would leave nothing to compare.
      if (shared >= 3 && shared < kSide) removed |= balance(state, singles[i], singles[j], sink);
    }
  }
  // Two lines of a band or stack against two of its boxes.
  for (int kind = 0; kind < 2; ++kind) {
    for (int band = 0; band < 3; ++band) {
      // 3, 5 and 6 are the three-bit masks with two bits set, so each picks two of three and fills
      // both entries of Side::houses.
      for (unsigned lines : {3u, 5u, 6u}) {
        for (unsigned boxes : {3u, 5u, 6u}) {
          Side a, b;
          int na = 0, nb = 0;
          for (int i = 0; i < 3; ++i) {
            if ((lines & (1u << i)) != 0) {
              const int house = kind * kSide + 3 * band + i;
              a.cells = killer::unite(a.cells, houses.sets[house]);
              a.houses[na++] = house;
            }
            if ((boxes & (1u << i)) != 0) {
              // Boxes of column stack `band` are band, band + 3, band + 6; of row band, 3 * band .. + 2.
              const int box = kind == 0 ? band + 3 * i : 3 * band + i;
              b.cells = killer::unite(b.cells, houses.sets[2 * kSide + box]);
              b.houses[nb++] = 2 * kSide + box;
            }
          }
          removed |= balance(state, a, b, sink);
        }
      }
    }
  }
  return removed;
}

// The header only declares the template, so each sink type in use needs its instantiation here to
// link.
template bool leftovers(SolverState&, NoRecords&);
template bool leftovers(SolverState&, DeductionLog&);

}  // namespace ks
