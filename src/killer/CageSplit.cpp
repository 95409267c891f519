#include "killer/CageSplit.h"

#include <bit>
#include <bitset>
#include <vector>

#include "core/Cell.h"
#include "killer/DistinctSum.h"
#include "killer/TierGroups.h"

namespace ks {

namespace {

// A group's cells of one cage: the part, counted with the group's sign for it.
struct Piece {
  int cage = 0;
  CellSet cells;
  int sign = 1;
  PartSums sums = 0;     // the sums the part can have, the whole cage filled in
  PartSums allowed = 0;  // those the group's sum leaves it
};

// Sums of signed parts, offset so that every reachable value is a bit.
using Reach = std::bitset<512>;
constexpr int kOffset = 256;

Reach shifted(const Reach& reach, int by) {
  return by >= 0 ? reach << static_cast<std::size_t>(by) : reach >> static_cast<std::size_t>(-by);
}

// The cage's cells with the part first, their candidates, and how many belong to the part.
struct CageOrder {
  std::array<int, kMaxDistinctCells> cells{};
  std::array<DigitMask, kMaxDistinctCells> candidates{};
  int size = 0;
  int partSize = 0;
};

CageOrder orderOf(const SolverState& state, int cage, CellSet part) {
  CageOrder order;
  const auto add = [&](int c) {
    order.cells[order.size] = c;
    order.candidates[order.size++] = state.cube.openCells()[c];
  };
  (state.derived.cageCells[cage] & part).forEach(add);
  order.partSize = order.size;
  (state.derived.cageCells[cage] & ~part).forEach(add);
  return order;
}

bool cageFits(const SolverState& state, int cage) {
  if (cage <= 0 || state.cageSums[cage] <= 0) return false;
  int size = 0;
  state.derived.cageCells[cage].forEach([&](int) { ++size; });
  return size <= kMaxDistinctCells;
}

// The part sums of each (cage, part) met in one sweep, until a removal in that cage makes them stale.
class PartSumCache {
 public:
  PartSums of(const SolverState& state, int cage, CellSet part) {
    for (const auto& [cells, sums] : known_[cage])
      if (cells == part) return sums;
    const CageOrder order = orderOf(state, cage, part);
    std::array<DigitMask, kMaxDistinctCells> unused{};
    const auto n = static_cast<std::size_t>(order.size);
    const PartSums sums = distinctSplitSupports({order.candidates.data(), n}, order.partSize, state.cageSums[cage],
                                                ~PartSums{0}, {unused.data(), n});
    known_[cage].push_back({part, sums});
    return sums;
  }
  void forget(int cage) { known_[cage].clear(); }

 private:
  std::array<std::vector<std::pair<CellSet, PartSums>>, kMaxCage + 1> known_;
};

std::string sumsText(PartSums sums) {
  std::string out;
  for (int p = 0; p < 64; ++p) {
    if (((sums >> p) & 1u) == 0) continue;
    if (!out.empty()) out += ',';
    out += std::to_string(p);
  }
  return out;
}

std::string cellsText(CellSet cells) {
  std::string out;
  for (int reading = 0; reading < kCells; ++reading) {
    const Cell cell = Cell::fromReadingIndex(reading);
    if (!cells.contains(cell.index())) continue;
    if (!out.empty()) out += '+';
    out += cell.name();
  }
  return out;
}

// The group's cells by cage; false when some cage cannot be filtered (no sum, too many cells).
bool piecesOf(const SolverState& state, const HouseGroup& group, std::vector<Piece>& pieces) {
  pieces.clear();
  bool fits = true;
  const auto add = [&](int c, int sign) {
    const int cage = state.cageMap.cells()[c];
    for (Piece& piece : pieces)
      if (piece.cage == cage) return piece.cells.add(c);
    fits = fits && cageFits(state, cage);
    Piece piece;
    piece.cage = cage;
    piece.sign = sign;
    piece.cells.add(c);
    pieces.push_back(piece);
  };
  group.plus.forEach([&](int c) { add(c, 1); });
  group.minus.forEach([&](int c) { add(c, -1); });
  return fits;
}

int lowestSum(PartSums sums) { return std::countr_zero(sums); }
int highestSum(PartSums sums) { return 63 - std::countl_zero(sums); }

// Whether the bounds alone leave some piece fewer sums: the other pieces' least and greatest signed totals
// bound each piece's. Most groups fail this quick test, and the exact narrowing below is then skipped (it
// could still find a gap in the sums, which is left to the searches of the later techniques).
bool boundsNarrow(const std::vector<Piece>& pieces, int target) {
  int low = 0, high = 0;
  for (const Piece& piece : pieces) {
    if (piece.sums == 0) return false;
    low += piece.sign > 0 ? lowestSum(piece.sums) : -highestSum(piece.sums);
    high += piece.sign > 0 ? highestSum(piece.sums) : -lowestSum(piece.sums);
  }
  for (const Piece& piece : pieces) {
    const int own = piece.sign > 0 ? lowestSum(piece.sums) : -highestSum(piece.sums);
    const int ownHigh = piece.sign > 0 ? highestSum(piece.sums) : -lowestSum(piece.sums);
    // The others reach [low - own, high - ownHigh]; this piece must make up the rest.
    const int restLow = target - (high - ownHigh), restHigh = target - (low - own);
    if (restLow > own || restHigh < ownHigh) return true;
  }
  return false;
}

// Narrows each piece's sums to those some choice of the other pieces' sums completes to the group's sum;
// false when no choice does (a board already contradictory: nothing is deduced from it).
bool narrowPieces(std::vector<Piece>& pieces, int target) {
  const std::size_t m = pieces.size();
  std::vector<Reach> before(m + 1), needed(m + 1);
  before[0].set(kOffset);
  for (std::size_t i = 0; i < m; ++i)
    for (int p = 0; p <= 45; ++p)
      if ((pieces[i].sums >> p) & 1u) before[i + 1] |= shifted(before[i], pieces[i].sign * p);
  if (target + kOffset < 0 || target + kOffset >= 512) return false;
  needed[m].set(static_cast<std::size_t>(target + kOffset));
  for (std::size_t i = m; i-- > 0;)
    for (int p = 0; p <= 45; ++p)
      if ((pieces[i].sums >> p) & 1u) needed[i] |= shifted(needed[i + 1], -pieces[i].sign * p);
  for (std::size_t i = 0; i < m; ++i) {
    pieces[i].allowed = 0;
    for (int p = 0; p <= 45; ++p)
      if (((pieces[i].sums >> p) & 1u) && (shifted(before[i], pieces[i].sign * p) & needed[i + 1]).any())
        pieces[i].allowed |= PartSums{1} << p;
    if (pieces[i].allowed == 0) return false;
  }
  return true;
}

}  // namespace

template <DeductionSink Sink>
bool cageSplit(SolverState& state, Sink& sink) {
  const std::vector<HouseGroup>& groups = houseGroupsOf(state);
  PartSumCache cache;
  std::vector<Piece> pieces;
  bool removed = false;
  for (const HouseGroup& group : groups) {
    if (!piecesOf(state, group, pieces)) continue;
    bool someCageSplit = false;
    for (Piece& piece : pieces) {
      someCageSplit = someCageSplit || (state.derived.cageCells[piece.cage] & ~piece.cells).empty() == false;
      piece.sums = cache.of(state, piece.cage, piece.cells);
    }
    if (!someCageSplit || !boundsNarrow(pieces, group.sum) || !narrowPieces(pieces, group.sum)) continue;
    for (const Piece& piece : pieces) {
      if (piece.allowed == piece.sums) continue;
      const CageOrder order = orderOf(state, piece.cage, piece.cells);
      std::array<DigitMask, kMaxDistinctCells> keep{};
      const auto n = static_cast<std::size_t>(order.size);
      distinctSplitSupports({order.candidates.data(), n}, order.partSize, state.cageSums[piece.cage], piece.allowed,
                            {keep.data(), n});
      const bool changed = keepInCells(
          state, sink, Technique::CageSplit, {order.cells.data(), n}, {keep.data(), n}, [&](DeductionRecord& record) {
            record.cage = piece.cage;
            record.sum = state.cageSums[piece.cage];
            std::string groupText = cellsText(group.plus);
            if (!group.minus.empty()) groupText += " - (" + cellsText(group.minus) + ")";
            record.detail = "the rule of 45 gives " + groupText + " = " + std::to_string(group.sum) + ", so its part " +
                            cellsText(piece.cells) + " sums to " + sumsText(piece.allowed);
          });
      if (changed) cache.forget(piece.cage);
      removed |= changed;
    }
  }
  return removed;
}

KS_TIER_INSTANTIATE(cageSplit);

}  // namespace ks
