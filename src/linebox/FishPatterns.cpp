#include "linebox/FishPatterns.h"

#include <array>

#include "core/DeductionLog.h"
#include "core/DigitPlaces.h"
#include "core/SubsetSearch.h"

namespace ks {

namespace {

using RowMask = PlaceMask;  // bit y: row y

// Per digit 1..9, the rows where it is open in each column. A sweep takes them all at once at its start: the
// search for one digit removes only that digit, so every later digit's rows are still as taken.
using OpenRows = std::array<std::array<RowMask, kSide>, 10>;

OpenRows openRowsOfDigits(const CandidateCube& cube) {
  OpenRows rows{};
  for (int x = 0; x < kSide; ++x) {
    const PlacesOfDigits column = placesInColumn(cube, x);
    for (int d = 1; d <= 9; ++d) rows[d][x] = column[d];
  }
  return rows;
}

Technique fishOfSize(int k) {
  return k == 2 ? Technique::xWing : k == 3 ? Technique::swordfish : Technique::jellyfish;
}

// The fish's base columns and cover rows of the board as it stands, and the cells where they meet with d open.
void beginFishRecord(DeductionLog& log, const CandidateCube& cube, int d, int k, MemberMask fishColumns,
                     RowMask rows) {
  DeductionRecord& record = log.begin(fishOfSize(k), k);
  record.digits = digitBit(d);
  for (int x = 0; x < kSide; ++x)
    if ((fishColumns & (1u << x)) != 0) record.base.push_back(log.columnUnit(x));
  for (int y = 0; y < kSide; ++y)
    if ((rows & (1u << y)) != 0) record.cover.push_back(log.rowUnit(y));
  DeductionLog::sortUnits(record.base);
  DeductionLog::sortUnits(record.cover);
  for (int x = 0; x < kSide; ++x)
    for (int y = 0; y < kSide; ++y)
      if ((fishColumns & (1u << x)) != 0 && (rows & (1u << y)) != 0 && cube.isOpen(x, y, d))
        log.addCell(cellIndex(x, y));
}

// Clears d in the given rows of every column outside `fishColumns`.
template <DeductionSink Sink>
void clearDigitInRows(CandidateCube& cube, int d, MemberMask fishColumns, RowMask rows, Sink& sink) {
  for (int y = 0; y < kSide; ++y) {
    if ((rows & (1u << y)) == 0) continue;
    for (int x = 0; x < kSide; ++x)
      if ((fishColumns & (1u << x)) == 0) keepOnlyNoted(cube, cellIndex(x, y), static_cast<DigitMask>(~digitBit(d)), sink);
  }
}

}  // namespace

template <DeductionSink Sink>
void XWingSweepReporting(SolverState& state, Sink& sink) {
  CandidateCube& cube = state.cube;
  OpenRows rowsOfDigits = openRowsOfDigits(cube);
  for (int d = 1; d <= 9; ++d) {
    // Kept equal to the board's rows of d, so reading an entry is counting that column afresh.
    std::array<RowMask, kSide>& openRows = rowsOfDigits[d];
    for (int x1 = 0; x1 < kSide - 1; ++x1) {
      const RowMask pairRows = openRows[x1];
      if (digitCount(pairRows) != 2) continue;
      // No X-wing of x1 touches x1 itself, so pairRows holds for the whole loop.
      for (int x2 = x1 + 1; x2 < kSide; ++x2) {
        if (openRows[x2] != pairRows) continue;
        const MemberMask wing = static_cast<MemberMask>((1u << x1) | (1u << x2));
        if constexpr (Sink::kRecords) beginFishRecord(sink, cube, d, 2, wing, pairRows);
        clearDigitInRows(cube, d, wing, pairRows, sink);
        endDeduction(sink);
        for (int x = 0; x < kSide; ++x)
          if ((wing & (1u << x)) == 0) openRows[x] &= static_cast<RowMask>(~pairRows);
      }
    }
  }
}

template <DeductionSink Sink>
void FishSweepReporting(SolverState& state, int k, Sink& sink) {
  CandidateCube& cube = state.cube;
  OpenRows rowsOfDigits = openRowsOfDigits(cube);
  for (int d = 1; d <= 9; ++d) {
    // The search takes each column's tally of d once, here, and keeps it for the whole digit.
    std::array<RowMask, kSide>& openRows = rowsOfDigits[d];
    searchSubsets(openRows, k, SharedPlaces::notRequired, [&](MemberMask fishColumns, RowMask coverRows) {
      if constexpr (Sink::kRecords) beginFishRecord(sink, cube, d, k, fishColumns, coverRows);
      clearDigitInRows(cube, d, fishColumns, coverRows, sink);
      endDeduction(sink);
    });
  }
}

template void XWingSweepReporting<NoRecords>(SolverState&, NoRecords&);
template void XWingSweepReporting<DeductionLog>(SolverState&, DeductionLog&);
template void FishSweepReporting<NoRecords>(SolverState&, int, NoRecords&);
template void FishSweepReporting<DeductionLog>(SolverState&, int, DeductionLog&);

void XWingSweep(SolverState& state) {
  NoRecords none;
  XWingSweepReporting(state, none);
}

void FishSweep(SolverState& state, int k) {
  NoRecords none;
  FishSweepReporting(state, k, none);
}

}  // namespace ks
