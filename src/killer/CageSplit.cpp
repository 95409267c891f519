#include "killer/CageSplit.h"

#include "killer/DistinctSum.h"
#include "killer/TierGroups.h"

namespace ks {

namespace {

// The one cage that holds every cell of the set, or 0.
int cageHolding(const SolverState& state, CellSet cells) {
  int cage = -1;
  bool one = true;
  cells.forEach([&](int c) {
    const int here = state.cageMap.cells()[c];
    if (cage < 0) cage = here;
    one = one && here == cage;
  });
  return one && cage > 0 ? cage : 0;
}

struct Part {
  std::array<int, kMaxDistinctCells> cells{};
  std::array<DigitMask, kMaxDistinctCells> candidates{};
  std::array<DigitMask, kMaxDistinctCells> keep{};
  int size = 0;
  int sum = 0;
};

}  // namespace

template <DeductionSink Sink>
bool cageSplit(SolverState& state, Sink& sink) {
  const std::vector<HouseGroup>& groups = houseGroupsOf(state);
  bool removed = false;
  for (const HouseGroup& group : groups) {
    if (!group.minus.empty()) continue;
    const int cage = cageHolding(state, group.plus);
    if (cage == 0) continue;
    const CellSet whole = state.derived.cageCells[cage];
    const CellSet rest = whole & ~group.plus;
    if (rest.empty()) continue;
    std::array<Part, 2> parts{};
    parts[0].sum = group.sum;
    parts[1].sum = state.cageSums[cage] - group.sum;
    std::array<int, 2 * kMaxDistinctCells> cells{};
    std::array<DigitMask, 2 * kMaxDistinctCells> keep{};
    int size = 0;
    for (int p = 0; p < 2; ++p) {
      Part& part = parts[p];
      (p == 0 ? group.plus : rest).forEach([&](int c) {
        part.cells[part.size] = c;
        part.candidates[part.size++] = state.cube.openCells()[c];
      });
      const auto n = static_cast<std::size_t>(part.size);
      distinctSumSupports({part.candidates.data(), n}, part.sum, {part.keep.data(), n});
      for (int i = 0; i < part.size; ++i) {
        cells[size] = part.cells[i];
        keep[size++] = part.keep[i];
      }
    }
    const auto n = static_cast<std::size_t>(size);
    removed |= keepInCells(state, sink, Technique::CageSplit, {cells.data(), n}, {keep.data(), n},
                           [&](DeductionRecord& record) {
                             record.cage = cage;
                             record.sum = state.cageSums[cage];
                             OpenSum first, second;
                             for (int i = 0; i < parts[0].size; ++i) first.add(state, parts[0].cells[i], 1);
                             for (int i = 0; i < parts[1].size; ++i) second.add(state, parts[1].cells[i], 1);
                             first.target += parts[0].sum;
                             second.target += parts[1].sum;
                             record.detail = "the rule of 45 splits it: " + sumText(first) + " and " + sumText(second);
                           });
  }
  return removed;
}

KS_TIER_INSTANTIATE(cageSplit);

}  // namespace ks
