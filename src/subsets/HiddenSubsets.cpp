/*
 * Finds digits confined to equally few cells of a unit and clears the other digits from those
 * cells. The sweep hands each unit to searchUnlessSettled, which skips settled ones and passes the
 * open masks to the search here. Only columns and boxes are walked; rows get their turn when the
 * pass loop repeats the sweep on the turned board.
 */
#include "subsets/HiddenSubsets.h"

#include <cstring>

#include "core/DeductionLog.h"
#include "core/DigitPlaces.h"
#include "core/SubsetSearch.h"
#include "subsets/SubsetUnits.h"

namespace ks {

namespace {

void beginHiddenRecord(DeductionLog& log, int unit, int k, MemberMask subset, PlaceMask cells) {
  DeductionRecord& record = log.begin(Technique::HiddenSubset, k);
  record.unit = subsetUnitOf(log, unit);
  // Member i is digit i + 1, while a DigitMask holds digit d at bit d: members 1 and 4 (0b10010)
  // become digits 2 and 5 (0b100100).
  record.digits = static_cast<DigitMask>(subset << 1);
  for (int p = 0; p < kSide; ++p)
    if ((cells & (1u << p)) != 0) log.addCell(kSubsetUnitCells.index[unit][p]);
}

// Members are the digits 1..9 as indices 0..8, places the unit's positions.
template <DeductionSink Sink>
bool searchHiddenSubsetsInUnit(CandidateCube& cube, const std::array<DigitMask, kSide>& open, int unit, int k,
                               Sink& sink) {
  const PlacesOfDigits places = placesOfDigits(open);
  std::array<PlaceMask, kSubsetMembers> cellsOfDigit;
  // Entry 0 is skipped because digits start at 1.
  std::memcpy(cellsOfDigit.data(), places.data() + 1, sizeof cellsOfDigit);
  const SharedPlaces shared = k == 2 ? SharedPlaces::NotRequired : SharedPlaces::Required;
  bool applied = false;
  searchSubsets(cellsOfDigit, k, shared, [&](MemberMask subset, PlaceMask cells) {
    // Set even if the cells had nothing to lose; searchUnlessSettled compares the masks afterwards
    // to catch that case.
    applied = true;
    if constexpr (Sink::kRecords) beginHiddenRecord(sink, unit, k, subset, cells);
    const DigitMask keep = static_cast<DigitMask>(subset << 1);
    for (int p = 0; p < kSide; ++p)
      if ((cells & (1u << p)) != 0) keepOnlyNoted(cube, kSubsetUnitCells.index[unit][p], keep, sink);
    endDeduction(sink);
  });
  return applied;
}

}  // namespace

template <DeductionSink Sink>
void HiddenSubsetSweep(SolverState& state, int k, Sink& sink) {
  for (int unit = 0; unit < kSubsetUnits; ++unit)
    searchUnlessSettled(state, true, k, unit, [&](const std::array<DigitMask, kSide>& open) {
      return searchHiddenSubsetsInUnit(state.cube, open, unit, k, sink);
    });
}

// The template's body is visible only in this file, so another sink type needs its own line here.
template void HiddenSubsetSweep(SolverState&, int, NoRecords&);
template void HiddenSubsetSweep(SolverState&, int, DeductionLog&);

}  // namespace ks
