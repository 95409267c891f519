/*
 * Filters each cage by the digits its cells can really take together: it gathers the cage's cells
 * and their candidates, asks distinctSumSupports which digits take part in a full assignment, and
 * has keepInCells remove the rest. Candidates are read from the cube cage by cage, so a cage sees
 * what earlier ones removed.
 */
#include "killer/CagePermutations.h"

#include "killer/DistinctSum.h"
#include "killer/TierGroups.h"

namespace ks {

template <DeductionSink Sink>
bool cagePermutations(SolverState& state, Sink& sink) {
  bool removed = false;
  for (int cage = 1; cage <= state.cageCount; ++cage) {
    const int sum = state.cageSums[cage];
    if (sum == 0) continue;
    std::array<int, kMaxDistinctCells> cells{};
    std::array<DigitMask, kMaxDistinctCells> candidates{}, keep{};
    int size = 0;
    bool fits = true;
    state.derived.cageCells[cage].forEach([&](int c) {
      if (size == kMaxDistinctCells) {
        fits = false;
        return;
      }
      cells[size] = c;
      candidates[size++] = state.cube.openCells()[c];
    });
    // A cage with too many cells is skipped whole, since a shortened list would be tested against
    // the full sum.
    if (!fits || size == 0) continue;
    const auto n = static_cast<std::size_t>(size);
    // With sum 6 and candidates {1,2}, {1,2}, {1,2,3}, the third cell keeps only 3.
    distinctSumSupports({candidates.data(), n}, sum, {keep.data(), n});
    removed |= keepInCells(state, sink, Technique::CagePermutations, {cells.data(), n}, {keep.data(), n},
                           [&](DeductionRecord& record) {
                             record.cage = cage;
                             record.sum = sum;
                             record.detail = "no way to spread the other digits over the cells";
                           });
  }
  return removed;
}

KS_TIER_INSTANTIATE(cagePermutations);

}  // namespace ks
