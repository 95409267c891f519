#include "killer/KillerBoard.h"

#include <span>

#include "core/BoxWalks.h"
#include "core/SumCombinations.h"

namespace ks::killer {
namespace {

HouseTable makeHouseTable() {
  HouseTable table;
  for (int i = 0; i < kSide; ++i) {
    for (int p = 0; p < kSide; ++p) {
      const CellAt inBox = ReadingBoxes::cell(i, p);
      table.cells[i][p] = static_cast<std::uint8_t>(cellIndex(i, p));
      table.cells[kSide + i][p] = static_cast<std::uint8_t>(cellIndex(p, i));
      table.cells[2 * kSide + i][p] = static_cast<std::uint8_t>(cellIndex(inBox.column, inBox.row));
    }
  }
  for (int h = 0; h < kHouses; ++h)
    for (std::uint8_t cell : table.cells[h]) table.sets[h].add(cell);
  for (int h = 0; h < kHouses; ++h)
    for (std::uint8_t cell : table.cells[h]) table.peers[cell] = unite(table.peers[cell], table.sets[h]);
  for (int cell = 0; cell < kCells; ++cell) table.peers[cell].drop(cell);
  return table;
}

// Digit sets already tried from a given set of used digits and found impossible to finish, by used mask.
struct DeadEnds {
  std::array<std::uint64_t, 16> bits{};  // 1024 used masks (bits 0..9 of a digit mask)
  bool has(unsigned used) const { return ((bits[used >> 6] >> (used & 63u)) & 1u) != 0; }
  void add(unsigned used) { bits[used >> 6] |= std::uint64_t{1} << (used & 63u); }
};

// Cell `at` onward takes distinct digits of `set` outside `used`. The used mask alone says how far the
// cells have gone, so a mask that failed once fails again and is not tried twice.
bool assignFrom(const std::uint8_t* cells, int count, const CandidateCube& cube, DigitMask set, int at, unsigned used,
                DeadEnds& dead) {
  if (at == count) return true;
  if (dead.has(used)) return false;
  DigitMask choices = static_cast<DigitMask>(cube.openCells()[cells[at]] & set & ~used);
  while (choices != 0) {
    const DigitMask bit = static_cast<DigitMask>(choices & -choices);
    choices = static_cast<DigitMask>(choices & ~bit);
    if (assignFrom(cells, count, cube, set, at + 1, used | bit, dead)) return true;
  }
  dead.add(used);
  return false;
}

}  // namespace

const HouseTable& houseTable() {
  static const HouseTable table = makeHouseTable();
  return table;
}

bool canTakeSet(const std::uint8_t* cells, int count, const CandidateCube& cube, DigitMask set) {
  DeadEnds dead;
  return assignFrom(cells, count, cube, set, 0, 0, dead);
}

void readCages(const SolverState& state, CageTable& table) {
  table.count = state.cageCount;
  table.cageOf = state.cageMap.cells();
  for (int c = 1; c <= state.cageCount; ++c) {
    CageFacts& cage = table.cages[c];
    cage = CageFacts{};
    cage.set = state.derived.cageCells[c];
    cage.sum = state.cageSums[c];
    cage.set.forEach([&](int cell) {
      if (cage.size < kMaxCageCells) cage.cells[cage.size] = static_cast<std::uint8_t>(cell);
      ++cage.size;
    });
    if (cage.size == 0 || cage.size > kSide || cage.sum == 0) continue;
    DigitMask reach = 0;
    for (int i = 0; i < cage.size; ++i) reach |= state.cube.openCells()[cage.cells[i]];
    cage.must = kAllDigits;
    for (DigitMask set : sumCombinations(cage.size, cage.sum)) {
      if ((set & ~reach) != 0 || !canTakeSet(cage.cells.data(), cage.size, state.cube, set)) continue;
      cage.combinations[cage.combinationCount++] = set;
      cage.must &= set;
      cage.may |= set;
      for (int d = 1; d <= kSide; ++d)
        if ((set & digitBit(d)) != 0) cage.partners[d] |= set;
    }
    cage.usable = cage.combinationCount > 0;
    if (!cage.usable) cage.must = 0;
  }
}

}  // namespace ks::killer
