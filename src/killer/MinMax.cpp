#include "killer/MinMax.h"

#include <bit>

#include "killer/ChangedCells.h"
#include "killer/TierGroups.h"

namespace ks {

namespace {

int lowest(DigitMask m) { return std::countr_zero(static_cast<unsigned>(m)); }
int highest(DigitMask m) { return 31 - std::countl_zero(static_cast<unsigned>(m)); }

// The sums of the k smallest and of the k largest digits of every digit set, -1 where it has fewer than k:
// looked up for every cell of thousands of groups on each sweep, so worked out when the program is built.
struct ExtremeSums {
  std::array<std::array<std::int8_t, kSide + 1>, 512> smallest{};
  std::array<std::array<std::int8_t, kSide + 1>, 512> largest{};
};

constexpr ExtremeSums makeExtremeSums() {
  ExtremeSums sums;
  for (unsigned set = 0; set < 512; ++set) {
    const int count = std::popcount(set);
    for (int k = 0; k <= kSide; ++k) {
      if (count < k) {
        sums.smallest[set][k] = sums.largest[set][k] = -1;
        continue;
      }
      int low = 0, high = 0;
      for (int d = 1, taken = 0; d <= kSide && taken < k; ++d)
        if ((set >> (d - 1)) & 1u) low += d, ++taken;
      for (int d = kSide, taken = 0; d >= 1 && taken < k; --d)
        if ((set >> (d - 1)) & 1u) high += d, ++taken;
      sums.smallest[set][k] = static_cast<std::int8_t>(low);
      sums.largest[set][k] = static_cast<std::int8_t>(high);
    }
  }
  return sums;
}

constexpr ExtremeSums kExtremeSums = makeExtremeSums();

// The digits from `low` to `high`, both included.
DigitMask digitsBetween(int low, int high) {
  low = std::max(low, 1);
  high = std::min(high, kSide);
  if (low > high) return 0;
  return static_cast<DigitMask>(((1u << (high + 1)) - 1) & ~((1u << low) - 1));
}

struct Bounds {
  int low = 0;
  int high = 0;
};

// Least and greatest total of `count` cells whose smallest and largest candidates add up to `low` and `high`
// and whose candidates together are `digits`; when they all must differ from each other, distinct digits
// tighten both.
Bounds boundsOf(int count, int low, int high, DigitMask digits, bool allDiffer) {
  Bounds b{low, high};
  if (!allDiffer || count < 2) return b;
  const unsigned set = static_cast<unsigned>(digits & kAllDigits) >> 1;
  const int least = kExtremeSums.smallest[set][count], most = kExtremeSums.largest[set][count];
  if (least < 0) return {1, 0};  // no distinct digits for them: nothing is reachable
  b.low = std::max(b.low, least);
  b.high = std::min(b.high, most);
  return b;
}

// A group's sum over its open cells, indexed as the group lists its cells (placed ones out of `open`, their
// digits taken off the target).
struct GroupSum {
  std::array<DigitMask, kMaxHouseGroupCells> candidates{};
  std::uint16_t open = 0;
  std::uint16_t plus = 0;  // the open cells counted with +1
  int target = 0;
};

// False when the group has fewer than two open cells or one without candidates: nothing to deduce there.
bool readSum(const SolverState& state, const HouseGroup& group, GroupSum& sum) {
  sum.target = group.sum;
  for (int i = 0; i < group.size; ++i) {
    const int cell = group.cells[static_cast<std::size_t>(i)];
    const int sign = i < group.plusCount ? 1 : -1;
    if (const int placed = state.cube.placedCells()[cell]; placed != 0) {
      sum.target -= sign * placed;
      continue;
    }
    const DigitMask candidates = state.cube.openCells()[cell];
    if (candidates == 0) return false;
    sum.candidates[static_cast<std::size_t>(i)] = candidates;
    sum.open = static_cast<std::uint16_t>(sum.open | (1u << i));
    if (sign > 0) sum.plus = static_cast<std::uint16_t>(sum.plus | (1u << i));
  }
  return (sum.open & (sum.open - 1)) != 0;  // two open cells at least
}

// The open cells of one sign: how many, their smallest and largest candidates added up, and those that need
// not differ from some other one (none when they all must differ).
struct Side {
  std::uint16_t members = 0;
  int count = 0;
  int low = 0;
  int high = 0;
  std::uint16_t loose = 0;
};

// The digits a cell keeps: those with which the others, the rest of its side within `own` and the other side
// within `other`, can still make the target.
DigitMask keptDigits(DigitMask candidates, bool plusCell, int target, Bounds own, Bounds other) {
  const Bounds plus = plusCell ? own : other, minus = plusCell ? other : own;
  if (plus.low > plus.high || minus.low > minus.high) return 0;
  // plus - minus of the others must reach target - d for a plus cell, target + d for a minus one.
  const int reachLow = plus.low - minus.high, reachHigh = plus.high - minus.low;
  const DigitMask range = plusCell ? digitsBetween(target - reachHigh, target - reachLow)
                                   : digitsBetween(reachLow - target, reachHigh - target);
  return static_cast<DigitMask>(candidates & range);
}

// What min-max keeps in each open cell of the group; false when that removes nothing. For each cell the
// bounds of the others of its side are the side's totals less its own share, with the others' digits from
// running unions ahead of it and behind it.
bool keepOfSum(const HouseGroup& group, const GroupSum& sum, std::array<DigitMask, kMaxHouseGroupCells>& keep) {
  std::array<Side, 2> sides{};  // [0] plus, [1] minus
  sides[0].members = sum.plus;
  sides[1].members = static_cast<std::uint16_t>(sum.open & ~sum.plus);
  std::array<std::uint16_t, kMaxHouseGroupCells> misses{};
  std::array<DigitMask, kMaxHouseGroupCells> before{};
  std::array<std::uint8_t, kMaxHouseGroupCells> sideOf{};
  std::array<DigitMask, 2> running{};
  for (unsigned m = sum.open; m != 0; m &= m - 1) {
    const auto i = static_cast<std::size_t>(std::countr_zero(m));
    sideOf[i] = static_cast<std::uint8_t>(((sum.plus >> i) & 1u) ^ 1u);
    Side& side = sides[sideOf[i]];
    const DigitMask candidates = sum.candidates[i];
    ++side.count;
    side.low += lowest(candidates);
    side.high += highest(candidates);
    misses[i] = static_cast<std::uint16_t>(side.members & ~group.differ[i] & ~(1u << i));
    if (misses[i] != 0) side.loose = static_cast<std::uint16_t>(side.loose | (1u << i));
    before[i] = running[sideOf[i]];
    running[sideOf[i]] |= candidates;
  }
  std::array<Bounds, 2> whole{};
  for (std::size_t k = 0; k < 2; ++k)
    whole[k] = boundsOf(sides[k].count, sides[k].low, sides[k].high, running[k], sides[k].loose == 0);
  running = {};
  bool removes = false;
  for (int i = group.size - 1; i >= 0; --i) {
    if (((sum.open >> i) & 1u) == 0) continue;
    const Side& side = sides[sideOf[i]];
    const DigitMask candidates = sum.candidates[i];
    // Without i the others all differ when each loose one but i misses only i.
    bool allDiffer = true;
    for (unsigned m = side.loose & ~(1u << i); m != 0 && allDiffer; m &= m - 1)
      allDiffer = misses[static_cast<std::size_t>(std::countr_zero(m))] == (1u << i);
    const Bounds own = boundsOf(side.count - 1, side.low - lowest(candidates), side.high - highest(candidates),
                                static_cast<DigitMask>(before[i] | running[sideOf[i]]), allDiffer);
    running[sideOf[i]] |= candidates;
    keep[i] = keptDigits(candidates, sideOf[i] == 0, sum.target, own, whole[sideOf[i] ^ 1u]);
    removes |= keep[i] != candidates;
  }
  return removes;
}

// Applies and records what min-max keeps in one group, its cells as the open sum lists them.
template <DeductionSink Sink>
void applyKeep(SolverState& state, Sink& sink, const HouseGroup& group, const GroupSum& sum,
               const std::array<DigitMask, kMaxHouseGroupCells>& keep) {
  const OpenSum open = openSumOf(state, group);
  std::array<DigitMask, kMaxSignedCells> kept{};
  for (int i = 0, t = 0; i < group.size; ++i)
    if (((sum.open >> i) & 1u) != 0) kept[static_cast<std::size_t>(t++)] = keep[i];
  const auto n = static_cast<std::size_t>(open.size);
  keepInCells(state, sink, Technique::MinMax, {open.cell.data(), n}, {kept.data(), n}, [&](DeductionRecord& record) {
    record.sum = open.target;
    record.detail = sumText(open) +
                    " from the rule of 45; the other cells' least and "
                    "greatest totals rule out the rest";
  });
}

// One sweep over the groups that `wanted` lets through; `onRemoval(group)` hears of each that removed.
template <DeductionSink Sink, typename Wanted, typename OnRemoval>
bool minMaxOver(SolverState& state, Sink& sink, Wanted wanted, OnRemoval onRemoval) {
  const std::vector<HouseGroup>& groups = houseGroupsOf(state);
  bool removed = false;
  for (const HouseGroup& group : groups) {
    if (!wanted(group)) continue;
    GroupSum sum;
    if (!readSum(state, group, sum)) continue;
    std::array<DigitMask, kMaxHouseGroupCells> keep{};
    if (!keepOfSum(group, sum, keep)) continue;
    applyKeep(state, sink, group, sum, keep);
    onRemoval(group);
    removed = true;
  }
  return removed;
}

}  // namespace

template <DeductionSink Sink>
bool minMax(SolverState& state, Sink& sink) {
  return minMaxOver(
      state, sink, [](const HouseGroup&) { return true; }, [](const HouseGroup&) {});
}

template <DeductionSink Sink>
bool minMaxWhereChanged(SolverState& state, const CandidateCube& settled, Sink& sink) {
  CellSet changed = cellsThatDiffer(state.cube, settled);
  return minMaxOver(
      state, sink, [&](const HouseGroup& group) { return meets(group, changed); },
      [&](const HouseGroup& group) { addGroupCells(changed, group); });
}

KS_TIER_INSTANTIATE(minMax);
template bool minMaxWhereChanged<NoRecords>(SolverState&, const CandidateCube&, NoRecords&);
template bool minMaxWhereChanged<DeductionLog>(SolverState&, const CandidateCube&, DeductionLog&);

}  // namespace ks
