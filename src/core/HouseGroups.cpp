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

class Collector {
 public:
  Collector(const CageTable& cages, std::vector<HouseGroup>& out) : cages_(cages), out_(out) {}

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
    if ((rest.low == region.low && rest.high == region.high) || beyond.empty()) return;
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

  void add(HouseGroup group, bool narrow) {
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
  std::vector<HouseGroup>& out_;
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

bool groupLess(const HouseGroup& a, const HouseGroup& b) {
  if (a.plus.low != b.plus.low) return a.plus.low < b.plus.low;
  if (a.plus.high != b.plus.high) return a.plus.high < b.plus.high;
  if (a.minus.low != b.minus.low) return a.minus.low < b.minus.low;
  if (a.minus.high != b.minus.high) return a.minus.high < b.minus.high;
  return a.narrow > b.narrow;  // a narrow group first, so that it is the one kept
}

bool sameCells(const HouseGroup& a, const HouseGroup& b) {
  return a.plus.low == b.plus.low && a.plus.high == b.plus.high && a.minus.low == b.minus.low &&
         a.minus.high == b.minus.high;
}

bool shareHouseOrCage(const Puzzle& puzzle, int a, int b) {
  const int ax = a / 9, ay = a % 9, bx = b / 9, by = b % 9;
  if (ax == bx || ay == by || (ax / 3 == bx / 3 && ay / 3 == by / 3)) return true;
  const int cage = puzzle.cageMap.cells()[a];
  return cage != 0 && cage == puzzle.cageMap.cells()[b];
}

void listCells(HouseGroup& group, const Puzzle& puzzle) {
  int n = 0;
  group.plus.forEach([&](int cell) { group.cells[static_cast<std::size_t>(n++)] = static_cast<std::uint8_t>(cell); });
  group.plusCount = static_cast<std::uint8_t>(n);
  group.minus.forEach([&](int cell) { group.cells[static_cast<std::size_t>(n++)] = static_cast<std::uint8_t>(cell); });
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      if (i != j && shareHouseOrCage(puzzle, group.cells[i], group.cells[j]))
        group.differ[i] = static_cast<std::uint16_t>(group.differ[i] | (1u << j));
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
  Collector collector(cages, out);
  addNarrowSets(collector, columnCells);
  addNarrowSets(collector, rowCells);
  addNarrowSets(collector, boxCells);
  addWideSets(collector, rowCells, [](int band, int k) { return boxCells(3 * band + k); });
  addWideSets(collector, columnCells, [](int stack, int k) { return boxCells(stack + 3 * k); });
  std::sort(out.begin(), out.end(), groupLess);
  out.erase(std::unique(out.begin(), out.end(), sameCells), out.end());
  for (HouseGroup& group : out) listCells(group, puzzle);
  return out;
}

}  // namespace ks
