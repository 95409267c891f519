/*
 * Works on one region at a time, splitting it into the usable cages that lie wholly inside it and
 * the single cells left over. Each part gets a bit mask of the odd counts it can reach, and
 * running sums of these masks from both ends tell which counts of a part the other parts can
 * complete to five per house. Counts that fail are taken out of the cage's digit sets or the
 * cell's candidates. The cage table is shared by all regions and read again after each removal.
 */
#include "killer/Parity.h"

#include "core/DeductionLog.h"
#include "killer/KillerBoard.h"
#include "killer/TierGroups.h"

namespace ks {
namespace {

using killer::CageFacts;
using killer::CageTable;

constexpr DigitMask kOdd = 0x2AA;  // 1, 3, 5, 7, 9
// Enough for three houses in which each of the 27 cells is a part of its own.
constexpr int kMaxParts = 27;

// Counts as bit masks: bit v = a count of v odd digits is possible.
using Counts = std::uint32_t;

struct Region {
  CellSet cells;
  int houses = 0;
  std::array<UnitRef, 3> units{};
};

struct Part {
  int cage = 0;  // 0: a single cell
  int cell = 0;
  Counts counts = 0;
};

// A cage with the sets {1,2} and {1,3} gives counts 1 and 2, mask 0b110. With no sets the mask is
// 0, which leaves the region no total, so nothing is removed from it.
Counts oddCountsOf(const CageFacts& cage) {
  Counts counts = 0;
  for (int k = 0; k < cage.combinationCount; ++k)
    counts |= Counts{1} << digitCount(static_cast<DigitMask>(cage.combinations[k] & kOdd));
  return counts;
}

Counts cellCounts(DigitMask open) {
  return ((open & kOdd) != 0 ? Counts{2} : 0) | ((open & ~kOdd & kAllDigits) != 0 ? Counts{1} : 0);
}

// Every total of one count from each side.
Counts addCounts(Counts a, Counts b) {
  Counts total = 0;
  // Each set bit of a shifts b by that count: 0b110 and 0b11 give 0b110 | 0b1100 = 0b1110, totals
  // 1 to 3.
  for (; a != 0; a &= a - 1) total |= b << std::countr_zero(a);
  return total;
}

std::array<Region, 27 + 24> makeRegions() {
  std::array<Region, 27 + 24> regions{};
  const killer::HouseTable& houses = killer::houseTable();
  int n = 0;
  for (int h = 0; h < killer::kHouses; ++h) {
    const auto index = static_cast<std::int8_t>(h % kSide);
    regions[n].cells = houses.sets[h];
    regions[n].houses = 1;
    regions[n++].units[0] = {h < kSide ? UnitKind::Column : h < 2 * kSide ? UnitKind::Row : UnitKind::Box, index};
  }
  // Two or three lines of one band or stack; three columns or rows of a band are its boxes too.
  for (int kind = 0; kind < 2; ++kind) {
    for (int band = 0; band < 3; ++band) {
      // Bit i picks line i of the band: the three pairs, then all three lines.
      for (unsigned pick : {3u, 5u, 6u, 7u}) {
        Region& region = regions[n++];
        for (int i = 0; i < 3; ++i) {
          if ((pick & (1u << i)) == 0) continue;
          const int line = 3 * band + i;
          region.cells = killer::unite(region.cells, houses.sets[kind * kSide + line]);
          region.units[region.houses++] = {kind == 0 ? UnitKind::Column : UnitKind::Row,
                                           static_cast<std::int8_t>(line)};
        }
      }
    }
  }
  return regions;
}

const std::array<Region, 27 + 24>& regions() {
  static const auto table = makeRegions();
  return table;
}

template <DeductionSink Sink>
bool restrictRegion(SolverState& state, const CageTable& cages, const Region& region, Sink& sink) {
  std::array<Part, kMaxParts> parts{};
  int count = 0;
  CellSet left = region.cells;
  for (int c = 1; c <= cages.count; ++c) {
    const CageFacts& cage = cages.cages[c];
    // A cage that crosses the region's border is passed over here, so its cells inside the region
    // stay in left and count as single cells.
    if (!cage.usable || !killer::isWithin(cage.set, region.cells)) continue;
    parts[count++] = {c, 0, oddCountsOf(cage)};
    left = killer::without(left, cage.set);
  }
  left.forEach([&](int cell) { parts[count++] = {0, cell, cellCounts(state.cube.openCells()[cell])}; });
  // before[i]: the totals of parts 0..i-1; after[i]: of parts i..count-1.
  std::array<Counts, kMaxParts + 1> before{}, after{};
  before[0] = 1;
  for (int i = 0; i < count; ++i) before[i + 1] = addCounts(before[i], parts[i].counts);
  after[count] = 1;
  for (int i = count; i-- > 0;) after[i] = addCounts(after[i + 1], parts[i].counts);
  const int target = 5 * region.houses;
  if (((before[count] >> target) & 1u) == 0) return false;  // no total fits: not ours to say
  bool removed = false;
  bool begun = false;
  for (int i = 0; i < count; ++i) {
    // Everything but part i. With target 5, a part that can hold 1 or 2 and others that can only
    // total 3, just 2 stays, as 1 would need a total of 4.
    const Counts others = addCounts(before[i], after[i + 1]);
    Counts allowed = 0;
    for (Counts v = parts[i].counts; v != 0; v &= v - 1) {
      const int n = std::countr_zero(v);
      if (n <= target && ((others >> (target - n)) & 1u) != 0) allowed |= Counts{1} << n;
    }
    if (allowed == parts[i].counts) continue;
    if constexpr (Sink::kRecords) {
      if (!begun) {
        DeductionRecord& record = sink.begin(Technique::Parity, region.houses);
        record.digits = kOdd;
        record.unit = region.units[0];
        for (int u = 0; u < region.houses; ++u) record.groupUnits.push_back(region.units[static_cast<std::size_t>(u)]);
        region.cells.forEach([&](int cell) { sink.addCell(cell); });
        record.detail = std::to_string(5 * region.houses) + " odd digits in " + std::to_string(region.houses) +
                        (region.houses == 1 ? " unit" : " units") + ", the cages' odd counts must add up to it";
      }
    }
    begun = true;
    // The masks are not renewed as parts shrink. Removals only take counts away, so older masks
    // can allow too much but never rule out a count that is still possible.
    if (parts[i].cage != 0) {
      removed |= killer::keepCageSets(
          state.cube, cages.cages[parts[i].cage],
          [&](DigitMask set) { return ((allowed >> digitCount(static_cast<DigitMask>(set & kOdd))) & 1u) != 0; }, sink);
    } else if (allowed == 1 || allowed == 2) {
      // A single cell gets here only when it had both parities and lost one: mask 2 leaves count
      // 1, an odd digit, and mask 1 leaves count 0, an even one.
      const DigitMask keep = allowed == 2 ? kOdd : static_cast<DigitMask>(kAllDigits & ~kOdd);
      removed |= killer::keepOnlyIn(state.cube, parts[i].cell, keep, sink);
    }
  }
  if (begun) endDeduction(sink);
  return removed;
}

}  // namespace

template <DeductionSink Sink>
bool parity(SolverState& state, Sink& sink) {
  CageTable cages;
  killer::readCages(state, cages);
  bool removed = false;
  for (const Region& region : regions()) {
    if (restrictRegion(state, cages, region, sink)) {
      removed = true;
      killer::readCages(state, cages);
    }
  }
  return removed;
}

template bool parity(SolverState&, NoRecords&);
template bool parity(SolverState&, DeductionLog&);

}  // namespace ks
