#pragma once
// One sweep over the groups the rule of 45 gives: each chosen group whose open cells are few enough is
// searched exactly (SignedSum.h) and its cells keep only the digits some assignment uses.

#include "killer/TierGroups.h"

namespace ks {

// Steps of one group's search; past it the group is left alone, which removes nothing.
inline constexpr long kGroupSearchBudget = 20000;

template <DeductionSink Sink, typename Chosen>
bool searchGroups(SolverState& state, Sink& sink, Technique technique, int maxOpen, Chosen chosen) {
  const std::vector<HouseGroup>& groups = houseGroupsOf(state);
  bool removed = false;
  for (const HouseGroup& group : groups) {
    if (!chosen(group)) continue;
    const OpenSum sum = openSumOf(state, group);
    if (!sum.fits || sum.size == 0 || sum.size > maxOpen || !sum.allOpen()) continue;
    std::array<DigitMask, kMaxSignedCells> keep{};
    const auto n = static_cast<std::size_t>(sum.size);
    if (signedSumSupports(sum.view(), sum.target, {keep.data(), n}, kGroupSearchBudget) == SumSearch::GaveUp) continue;
    removed |=
        keepInCells(state, sink, technique, {sum.cell.data(), n}, {keep.data(), n}, [&](DeductionRecord& record) {
          record.sum = sum.target;
          record.detail = sumText(sum) + " from the rule of 45";
        });
  }
  return removed;
}

}  // namespace ks
