#include "subsets/HiddenSubsets.h"

#include "core/DeductionLog.h"
#include "core/DigitPlaces.h"
#include "core/SubsetSearch.h"
#include "subsets/SubsetUnits.h"

namespace ks {

namespace {

void beginHiddenRecord(DeductionLog& log, int unit, int k, MemberMask subset, PlaceMask cells) {
  DeductionRecord& record = log.begin(Technique::HiddenSubset, k);
  record.unit = subsetUnitOf(log, unit);
  record.digits = static_cast<DigitMask>(subset << 1);
  for (int p = 0; p < kSide; ++p)
    if ((cells & (1u << p)) != 0) log.addCell(kSubsetUnitCells.index[unit][p]);
}

// Members are the digits 1..9 as indices 0..8, places the unit's positions.
template <DeductionSink Sink>
void searchHiddenSubsetsInUnit(CandidateCube& cube, int unit, int k, Sink& sink) {
  const std::array<DigitMask, kSide> open = unitOpenMasks(cube, unit);
  if (unitHasNoChoice(open)) return;
  const PlacesOfDigits places = placesOfDigits(open);
  std::array<PlaceMask, kSubsetMembers> cellsOfDigit{};
  for (int d = 1; d <= 9; ++d) cellsOfDigit[d - 1] = places[d];
  const SharedPlaces shared = k == 2 ? SharedPlaces::NotRequired : SharedPlaces::Required;
  searchSubsets(cellsOfDigit, k, shared, [&](MemberMask subset, PlaceMask cells) {
    if constexpr (Sink::kRecords) beginHiddenRecord(sink, unit, k, subset, cells);
    const DigitMask keep = static_cast<DigitMask>(subset << 1);
    for (int p = 0; p < kSide; ++p)
      if ((cells & (1u << p)) != 0) keepOnlyNoted(cube, kSubsetUnitCells.index[unit][p], keep, sink);
    endDeduction(sink);
  });
}

template <DeductionSink Sink>
void sweepHiddenSubsets(SolverState& state, int k, Sink& sink) {
  for (int unit = 0; unit < kSubsetUnits; ++unit) searchHiddenSubsetsInUnit(state.cube, unit, k, sink);
}

}  // namespace

void HiddenSubsetSweepReporting(SolverState& state, int k, DeductionLog& log) { sweepHiddenSubsets(state, k, log); }

void HiddenSubsetSweep(SolverState& state, int k) {
  NoRecords none;
  sweepHiddenSubsets(state, k, none);
}

}  // namespace ks
