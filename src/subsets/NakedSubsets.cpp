#include "subsets/NakedSubsets.h"

#include "core/SubsetSearch.h"
#include "subsets/SubsetUnits.h"

namespace ks {

namespace {

// Members are the unit's cells, places its digits 1..9 as bits 0..8.
void searchNakedSubsetsInUnit(CandidateCube& cube, int unit, int k) {
  const std::array<DigitMask, kSide> open = unitOpenMasks(cube, unit);
  if (unitHasNoChoice(open)) return;
  std::array<PlaceMask, kSubsetMembers> digitsOfCell{};
  for (int p = 0; p < kSide; ++p) digitsOfCell[p] = static_cast<PlaceMask>(open[p] >> 1);
  searchSubsets(digitsOfCell, k, SharedPlaces::NotRequired, [&](MemberMask subset, PlaceMask digits) {
    const DigitMask keep = static_cast<DigitMask>(~(digits << 1));
    for (int q = 0; q < kSide; ++q)
      if ((subset & (1u << q)) == 0) cube.openCells()[kSubsetUnitCells.index[unit][q]] &= keep;
  });
}

}  // namespace

void NakedSubsetSweep(SolverState& state, int k) {
  for (int unit = 0; unit < kSubsetUnits; ++unit) searchNakedSubsetsInUnit(state.cube, unit, k);
}

}  // namespace ks
