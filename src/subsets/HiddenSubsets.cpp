#include "subsets/HiddenSubsets.h"

#include "core/DigitPlaces.h"
#include "core/SubsetSearch.h"
#include "subsets/SubsetUnits.h"

namespace ks {

namespace {

// Members are the digits 1..9 as indices 0..8, places the unit's positions.
void searchHiddenSubsetsInUnit(CandidateCube& cube, int unit, int k) {
  const std::array<DigitMask, kSide> open = unitOpenMasks(cube, unit);
  if (unitHasNoChoice(open)) return;
  const PlacesOfDigits places = placesOfDigits(open);
  std::array<PlaceMask, kSubsetMembers> cellsOfDigit{};
  for (int d = 1; d <= 9; ++d) cellsOfDigit[d - 1] = places[d];
  const SharedPlaces shared = k == 2 ? SharedPlaces::NotRequired : SharedPlaces::Required;
  searchSubsets(cellsOfDigit, k, shared, [&](MemberMask subset, PlaceMask cells) {
    const DigitMask keep = static_cast<DigitMask>(subset << 1);
    for (int p = 0; p < kSide; ++p)
      if ((cells & (1u << p)) != 0) cube.openCells()[kSubsetUnitCells.index[unit][p]] &= keep;
  });
}

}  // namespace

void HiddenSubsetSweep(SolverState& state, int k) {
  for (int unit = 0; unit < kSubsetUnits; ++unit) searchHiddenSubsetsInUnit(state.cube, unit, k);
}

}  // namespace ks
