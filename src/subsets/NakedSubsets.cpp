/*
 * Finds cells that together hold equally few digits and clears those digits from the rest of the
 * unit. It mirrors the hidden search with the roles swapped: cells are the members and digits the
 * places. Units are read afresh one after another, so the boxes already see what the columns
 * removed.
 */
#include "subsets/NakedSubsets.h"

#include "core/DeductionLog.h"
#include "core/SubsetSearch.h"
#include "subsets/SubsetUnits.h"

namespace ks {

namespace {

void beginNakedRecord(DeductionLog& log, int unit, int k, MemberMask subset, PlaceMask digits) {
  DeductionRecord& record = log.begin(Technique::NakedSubset, k);
  record.unit = subsetUnitOf(log, unit);
  record.digits = static_cast<DigitMask>(digits << 1);
  for (int p = 0; p < kSide; ++p)
    if ((subset & (1u << p)) != 0) log.addCell(kSubsetUnitCells.index[unit][p]);
}

// Members are the unit's cells, places its digits 1..9 as bits 0..8.
template <DeductionSink Sink>
bool searchNakedSubsetsInUnit(CandidateCube& cube, const std::array<DigitMask, kSide>& open, int unit, int k,
                              Sink& sink) {
  std::array<PlaceMask, kSubsetMembers> digitsOfCell{};
  // Digit d moves from bit d to bit d - 1: a cell open for 3 and 7 goes from 0x88 to 0x44, and the
  // later shifts left undo this.
  for (int p = 0; p < kSide; ++p) digitsOfCell[p] = static_cast<PlaceMask>(open[p] >> 1);
  bool applied = false;
  searchSubsets(digitsOfCell, k, SharedPlaces::NotRequired, [&](MemberMask subset, PlaceMask digits) {
    applied = true;
    // The record is opened before the removals, so that they are noted under it.
    if constexpr (Sink::kRecords) beginNakedRecord(sink, unit, k, subset, digits);
    // The complement keeps everything but the subset's digits, and it is applied only to cells
    // outside the subset.
    const DigitMask keep = static_cast<DigitMask>(~(digits << 1));
    for (int q = 0; q < kSide; ++q)
      if ((subset & (1u << q)) == 0) keepOnlyNoted(cube, kSubsetUnitCells.index[unit][q], keep, sink);
    endDeduction(sink);
  });
  return applied;
}

}  // namespace

template <DeductionSink Sink>
void NakedSubsetSweep(SolverState& state, int k, Sink& sink) {
  for (int unit = 0; unit < kSubsetUnits; ++unit)
    searchUnlessSettled(state, false, k, unit, [&](const std::array<DigitMask, kSide>& open) {
      return searchNakedSubsetsInUnit(state.cube, open, unit, k, sink);
    });
}

template void NakedSubsetSweep(SolverState&, int, NoRecords&);
template void NakedSubsetSweep(SolverState&, int, DeductionLog&);

}  // namespace ks
