#include "core/HouseGroups.h"

#include <algorithm>

namespace ks {

namespace {

int cellCount(CellSet set) { return std::popcount(set.low) + std::popcount(set.high); }
CellSet unite(CellSet a, CellSet b) { return {a.low | b.low, a.high | b.high}; }
CellSet without(CellSet a, CellSet b) { return a & ~b; }

struct CageTable {
  std::array<CellSet, kMaxCage + 1> cells{};
  std::array<int, kMaxCage + 1> size{};
  int count = 0;
  const Puzzle* puzzle = nullptr;
  std::array<int, kCells / 9> nonets{};  // cages of nine cells (sum 45, so each a house of its own)
  int nonetCount = 0;
};

// A group as the regions give it, before the duplicates go: small, as tens of thousands are sorted.
struct FoundGroup {
  CellSet plus;
  CellSet minus;
  int sum = 0;
  std::uint8_t size = 0;
  bool narrow = false;
};

class Collector {
 public:
  Collector(const CageTable& cages, std::vector<FoundGroup>& out) : cages_(cages), out_(out) {}

  void addRegion(CellSet region, int houses, bool narrow) {
    CellSet inside, touching, mostly;
    int insideSum = 0, touchingSum = 0, mostlySum = 0;
    for (int c = 1; c <= cages_.count; ++c) {
      const CellSet in = cages_.cells[c] & region;
      if (in.empty()) continue;
      const int sum = cages_.puzzle->cageSums[c];
      const int inCount = cellCount(in);
      touching = unite(touching, cages_.cells[c]);
      touchingSum += sum;
      if (inCount == cages_.size[c]) {
        inside = unite(inside, cages_.cells[c]);
        insideSum += sum;
      }
      if (2 * inCount >= cages_.size[c]) {
        mostly = unite(mostly, cages_.cells[c]);
        mostlySum += sum;
      }
    }
    const int total = 45 * houses;
    add({without(region, inside), {}, total - insideSum}, narrow);
    add({without(touching, region), {}, touchingSum - total}, narrow);
    add({without(region, mostly), without(mostly, region), total - mostlySum}, narrow);
    for (int n = 0; n < cages_.nonetCount; ++n) addLessNonet(region, houses, cages_.nonets[n]);
  }

 private:
  // The region less a nine-cell cage that crosses its edge: both hold 45 per house, so the region's cells
  // outside the cage, less the cages lying wholly among them, balance the cage's cells outside the region.
  // A cage wholly inside or outside the region gives nothing new: it only adds 45 to both sides.
  void addLessNonet(CellSet region, int houses, int nonet) {
    const CellSet cage = cages_.cells[nonet];
    const CellSet rest = without(region, cage);
    const CellSet beyond = without(cage, region);
    if (rest == region || beyond.empty()) return;
    CellSet inside;
    int insideSum = 0;
    for (int c = 1; c <= cages_.count; ++c) {
      const CellSet in = cages_.cells[c] & rest;
      if (in.empty() || cellCount(in) != cages_.size[c]) continue;
      inside = unite(inside, cages_.cells[c]);
      insideSum += cages_.puzzle->cageSums[c];
    }
    add({without(rest, inside), beyond, 45 * (houses - 1) - insideSum}, false);
  }

  void add(FoundGroup group, bool narrow) {
    const int size = cellCount(group.plus) + cellCount(group.minus);
    if (size == 0 || size > kMaxHouseGroupCells) return;
    // Outies alone are written as plus cells with a plus sum.
    if (group.plus.empty()) {
      group.plus = group.minus;
      group.minus = {};
      group.sum = -group.sum;
    }
    group.size = static_cast<std::uint8_t>(size);
    group.narrow = narrow;
    out_.push_back(group);
  }

  const CageTable& cages_;
  std::vector<FoundGroup>& out_;
};

bool layoutComplete(const Puzzle& puzzle) {
  for (std::uint8_t cage : puzzle.cageMap.cells())
    if (cage == 0) return false;
  for (int c = 1; c <= puzzle.cageCount; ++c)
    if (puzzle.cageSums[c] == 0) return false;
  return true;
}

// Sets of one to four houses of one kind, as the innie/outie sweep takes them.
template <typename HouseOf>
void addNarrowSets(Collector& collector, HouseOf houseOf) {
  for (unsigned set = 1; set < 512; ++set) {
    const int houses = std::popcount(set);
    if (houses > 4) continue;
    CellSet region;
    for (int k = 0; k < 9; ++k)
      if ((set >> k) & 1u) region = unite(region, houseOf(k));
    collector.addRegion(region, houses, true);
  }
}

// Per band (or stack) some of its lines or some of its boxes: every region of lines and boxes that do not
// overlap, apart from the one-kind sets of up to four houses that addNarrowSets gives.
template <typename LineOf, typename BoxOfBand>
void addWideSets(Collector& collector, LineOf lineOf, BoxOfBand boxOf) {
  // Choice per band: 0 nothing, 1..7 a set of its lines, 8..14 a set of its boxes.
  for (int choice = 1; choice < 15 * 15 * 15; ++choice) {
    CellSet region;
    int houses = 0, lines = 0, boxes = 0;
    int rest = choice;
    for (int band = 0; band < 3; ++band, rest /= 15) {
      const int pick = rest % 15;
      if (pick == 0) continue;
      const unsigned set = static_cast<unsigned>(pick <= 7 ? pick : pick - 7);
      for (int k = 0; k < 3; ++k) {
        if (((set >> k) & 1u) == 0) continue;
        region = unite(region, pick <= 7 ? lineOf(3 * band + k) : boxOf(band, k));
        ++houses;
        (pick <= 7 ? lines : boxes) += 1;
      }
    }
    const bool oneKind = lines == 0 || boxes == 0;
    if (oneKind && houses <= 4) continue;
    collector.addRegion(region, houses, false);
  }
}

bool groupLess(const FoundGroup& a, const FoundGroup& b) {
  if (a.plus.low != b.plus.low) return a.plus.low < b.plus.low;
  if (a.plus.high != b.plus.high) return a.plus.high < b.plus.high;
  if (a.minus.low != b.minus.low) return a.minus.low < b.minus.low;
  if (a.minus.high != b.minus.high) return a.minus.high < b.minus.high;
  return a.narrow > b.narrow;  // a narrow group first, so that it is the one kept
}

bool sameCells(const FoundGroup& a, const FoundGroup& b) { return a.plus == b.plus && a.minus == b.minus; }

// For each cell, the others it must differ from: its column, row and box, and its cage.
using Mates = std::array<CellSet, kCells>;

Mates matesOf(const Puzzle& puzzle, const CageTable& cages) {
  Mates mates{};
  for (int cell = 0; cell < kCells; ++cell) {
    const int x = cell / 9, y = cell % 9;
    CellSet& set = mates[static_cast<std::size_t>(cell)];
    set = unite(unite(columnCells(x), rowCells(y)), boxCells(3 * (y / 3) + x / 3));
    if (const int cage = puzzle.cageMap.cells()[cell]; cage != 0) set = unite(set, cages.cells[cage]);
    set.drop(cell);
  }
  return mates;
}

HouseGroup listed(const FoundGroup& found, const Mates& mates) {
  HouseGroup group{found.plus, found.minus, found.sum, found.size, found.narrow};
  std::array<std::uint8_t, kCells> position;  // of each of the group's cells in the list; the others unread
  int n = 0;
  const auto list = [&](int cell) {
    position[static_cast<std::size_t>(cell)] = static_cast<std::uint8_t>(n);
    group.cells[static_cast<std::size_t>(n++)] = static_cast<std::uint8_t>(cell);
  };
  group.plus.forEach(list);
  group.plusCount = static_cast<std::uint8_t>(n);
  group.minus.forEach(list);
  const CellSet cells = unite(group.plus, group.minus);
  for (int i = 0; i < n; ++i) {
    std::uint16_t& differ = group.differ[static_cast<std::size_t>(i)];
    (mates[group.cells[static_cast<std::size_t>(i)]] & cells).forEach([&](int cell) {
      differ = static_cast<std::uint16_t>(differ | (1u << position[static_cast<std::size_t>(cell)]));
    });
  }
  return group;
}

}  // namespace

CellSet columnCells(int k) {
  CellSet set;
  for (int row = 0; row < 9; ++row) set.add(cellIndex(k, row));
  return set;
}

CellSet rowCells(int k) {
  CellSet set;
  for (int column = 0; column < 9; ++column) set.add(cellIndex(column, k));
  return set;
}

CellSet boxCells(int k) {
  CellSet set;
  for (int i = 0; i < 9; ++i) set.add(cellIndex(3 * (k % 3) + i % 3, 3 * (k / 3) + i / 3));
  return set;
}

std::vector<HouseGroup> deriveHouseGroups(const Puzzle& puzzle) {
  std::vector<HouseGroup> out;
  if (!layoutComplete(puzzle)) return out;
  std::vector<FoundGroup> found;
  CageTable cages;
  cages.puzzle = &puzzle;
  cages.count = puzzle.cageCount;
  for (int cell = 0; cell < kCells; ++cell) {
    const int c = puzzle.cageMap.cells()[cell];
    cages.cells[c].add(cell);
    ++cages.size[c];
  }
  for (int c = 1; c <= cages.count; ++c)
    if (cages.size[c] == 9 && puzzle.cageSums[c] == 45 && cages.nonetCount < static_cast<int>(cages.nonets.size()))
      cages.nonets[static_cast<std::size_t>(cages.nonetCount++)] = c;
  Collector collector(cages, found);
  addNarrowSets(collector, columnCells);
  addNarrowSets(collector, rowCells);
  addNarrowSets(collector, boxCells);
  addWideSets(collector, rowCells, [](int band, int k) { return boxCells(3 * band + k); });
  addWideSets(collector, columnCells, [](int stack, int k) { return boxCells(stack + 3 * k); });
  std::sort(found.begin(), found.end(), groupLess);
  found.erase(std::unique(found.begin(), found.end(), sameCells), found.end());
  const Mates mates = matesOf(puzzle, cages);
  out.reserve(found.size());
  for (const FoundGroup& group : found) out.push_back(listed(group, mates));
  return out;
}

}  // namespace ks
