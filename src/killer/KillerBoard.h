#pragma once
// What the killer techniques read off the board before they look for a pattern: the 27 houses, which cells
// see which, and per cage the digit sets it can still take. Everything here is worked out from the board as
// stored (quarterTurns == 0), in fixed-size tables, so a technique can build it on its stack at every call.

#include <array>
#include <cstdint>

#include "core/Board.h"
#include "core/CellSet.h"
#include "core/DeductionSink.h"
#include "core/Puzzle.h"
#include "core/SolverState.h"

namespace ks::killer {

// Houses 0..8 are the columns, 9..17 the rows, 18..26 the boxes in reading order.
inline constexpr int kHouses = 27;

struct HouseTable {
  std::array<std::array<std::uint8_t, kSide>, kHouses> cells{};  // cellIndex of each house's cells
  std::array<CellSet, kHouses> sets{};
  std::array<CellSet, kCells> peers{};  // cells sharing a house with the cell, the cell itself left out
};

const HouseTable& houseTable();

constexpr CellSet unite(CellSet a, CellSet b) { return {a.low | b.low, a.high | b.high}; }
constexpr CellSet without(CellSet a, CellSet b) { return {a.low & ~b.low, a.high & ~b.high}; }
constexpr bool isWithin(CellSet inner, CellSet outer) {
  return (inner.low & ~outer.low) == 0 && (inner.high & ~outer.high) == 0;
}
inline int cellCount(CellSet set) { return std::popcount(set.low) + std::popcount(set.high); }
inline int firstCell(CellSet set) { return set.low != 0 ? std::countr_zero(set.low) : 64 + std::countr_zero(set.high); }
inline constexpr CellSet kAllCells{~std::uint64_t{0}, (std::uint64_t{1} << 17) - 1};

// A cage whose sum is known and which can still be completed: the digit sets it can take given the cells'
// open digits (every set the cells can take distinct digits from), and what those sets share.
inline constexpr int kMaxCombinations = 12;

struct CageFacts {
  bool usable = false;  // a cage of 1..9 cells with a sum and at least one set left
  int size = 0;
  int sum = 0;
  std::array<std::uint8_t, kMaxCageCells> cells{};
  CellSet set;
  int combinationCount = 0;
  std::array<DigitMask, kMaxCombinations> combinations{};
  DigitMask must = 0;  // digits of every set
  DigitMask may = 0;   // digits of some set
  // partners[d]: the digits that stand beside d in some set (d itself included when d is in one).
  std::array<DigitMask, 10> partners{};
};

struct CageTable {
  int count = 0;  // the largest cage number
  std::array<CageFacts, kMaxCage + 1> cages{};
  std::array<std::uint8_t, kCells> cageOf{};  // 0 = no cage
};

// The cages of the state as its candidates stand now.
void readCages(const SolverState& state, CageTable& table);

// Whether the cells can take distinct digits of `set`, each from its own open digits, using every digit of it.
bool canTakeSet(const std::uint8_t* cells, int count, const CandidateCube& cube, DigitMask set);

// The cells that see `cell`: its houses and its cage, the cell itself left out.
inline CellSet seenBy(const CageTable& cages, int cell) {
  CellSet seen = houseTable().peers[cell];
  const int cage = cages.cageOf[cell];
  if (cage != 0) {
    seen = unite(seen, cages.cages[cage].set);
    seen.drop(cell);
  }
  return seen;
}

// The cells that see every cell of `cells`, none of `cells` among them.
inline CellSet seenByAll(const CageTable& cages, CellSet cells) {
  CellSet common = kAllCells;
  cells.forEach([&](int cell) { common = common & seenBy(cages, cell); });
  return without(common, cells);
}

// Cells of the board where digit d is open, as they stand now.
inline CellSet placesOf(const CandidateCube& cube, int d) {
  CellSet set;
  const auto& open = cube.openCells();
  for (int cell = 0; cell < kCells; ++cell)
    if ((open[cell] & digitBit(d)) != 0) set.add(cell);
  return set;
}

// cell &= keep, noted; true when a flag fell.
template <DeductionSink Sink>
bool keepOnlyIn(CandidateCube& cube, int cell, DigitMask keep, Sink& sink) {
  if ((cube.openCells()[cell] & ~keep & kAllDigits) == 0) return false;
  keepOnlyNoted(cube, cell, keep, sink);
  return true;
}

// Drops the sets of a cage that `keepSet` refuses and restricts its cells to the digits of the sets left.
// Leaves the cage alone when every set would go (remove less rather than empty a cage on a doubt). True when
// a flag fell.
template <DeductionSink Sink, typename Keep>
bool keepCageSets(CandidateCube& cube, const CageFacts& cage, Keep keepSet, Sink& sink) {
  DigitMask left = 0;
  for (int k = 0; k < cage.combinationCount; ++k)
    if (keepSet(cage.combinations[k])) left |= cage.combinations[k];
  if (left == 0) return false;
  bool removed = false;
  for (int i = 0; i < cage.size; ++i) removed |= keepOnlyIn(cube, cage.cells[i], left, sink);
  return removed;
}

}  // namespace ks::killer
