#pragma once
// One sweep over the groups the rule of 45 gives: each chosen group whose open cells are few enough is
// searched exactly (SignedSum.h) and its cells keep only the digits some assignment uses.

#include "killer/ChangedCells.h"
#include "killer/TierGroups.h"

namespace ks {

// Steps of one group's search; past it the group is left alone, which removes nothing.
inline constexpr long kGroupSearchBudget = 20000;

// With `changed`, only the groups that meet those cells (ChangedCells.h), which then take in the cells of each
// group that removed something.
template <DeductionSink Sink, typename Chosen>
bool searchGroups(SolverState& state, Sink& sink, Technique technique, int maxOpen, Chosen chosen,
                  CellSet* changed = nullptr) {
  const std::vector<HouseGroup>& groups = houseGroupsOf(state);
  bool removed = false;
  for (const HouseGroup& group : groups) {
    if (!chosen(group) || (changed != nullptr && !meets(group, *changed))) continue;
    const OpenSum sum = openSumOf(state, group);
    if (!sum.fits || sum.size == 0 || sum.size > maxOpen || !sum.allOpen()) continue;
    std::array<DigitMask, kMaxSignedCells> keep{};
    const auto n = static_cast<std::size_t>(sum.size);
    if (signedSumSupports(sum.view(), sum.target, {keep.data(), n}, kGroupSearchBudget) == SumSearch::GaveUp) continue;
    const bool removes =
        keepInCells(state, sink, technique, {sum.cell.data(), n}, {keep.data(), n}, [&](DeductionRecord& record) {
          record.sum = sum.target;
          record.detail = sumText(sum) + " from the rule of 45";
        });
    if (removes && changed != nullptr) addGroupCells(*changed, group);
    removed |= removes;
  }
  return removed;
}

}  // namespace ks
