#include "linebox/FishPatterns.h"

#include <array>

#include "core/DeductionLog.h"
#include "core/DigitPlaces.h"
#include "core/SubsetSearch.h"

namespace ks {

namespace {

using RowMask = PlaceMask;  // bit r: row r

// Per digit 1..9, the rows where it is open in each column. A sweep takes them all at once at its start: the
// search for one digit removes only that digit, so every later digit's rows are still as taken.
using OpenRows = std::array<std::array<RowMask, kSide>, 10>;

OpenRows openRowsOfDigits(const CandidateCube& cube) {
  OpenRows rows{};
  for (int column = 0; column < kSide; ++column) {
    const PlacesOfDigits open = placesInColumn(cube, column);
    for (int d = 1; d <= 9; ++d) rows[d][column] = open[d];
  }
  return rows;
}

Technique fishOfSize(int k) { return k == 2 ? Technique::XWing : k == 3 ? Technique::Swordfish : Technique::Jellyfish; }

// The fish's base columns and cover rows of the board as it stands, and the cells where they meet with d open.
void beginFishRecord(DeductionLog& log, const CandidateCube& cube, int d, int k, MemberMask fishColumns, RowMask rows) {
  DeductionRecord& record = log.begin(fishOfSize(k), k);
  record.digits = digitBit(d);
  for (int column = 0; column < kSide; ++column)
    if ((fishColumns & (1u << column)) != 0) record.base.push_back(log.columnUnit(column));
  for (int row = 0; row < kSide; ++row)
    if ((rows & (1u << row)) != 0) record.cover.push_back(log.rowUnit(row));
  DeductionLog::sortUnits(record.base);
  DeductionLog::sortUnits(record.cover);
  for (int column = 0; column < kSide; ++column)
    for (int row = 0; row < kSide; ++row)
      if ((fishColumns & (1u << column)) != 0 && (rows & (1u << row)) != 0 && cube.isOpen(column, row, d))
        log.addCell(cellIndex(column, row));
}

// Clears d in the given rows of every column outside `fishColumns`.
template <DeductionSink Sink>
void clearDigitInRows(CandidateCube& cube, int d, MemberMask fishColumns, RowMask rows, Sink& sink) {
  for (int row = 0; row < kSide; ++row) {
    if ((rows & (1u << row)) == 0) continue;
    for (int column = 0; column < kSide; ++column)
      if ((fishColumns & (1u << column)) == 0)
        keepOnlyNoted(cube, cellIndex(column, row), static_cast<DigitMask>(~digitBit(d)), sink);
  }
}

template <DeductionSink Sink>
void sweepXWings(SolverState& state, Sink& sink) {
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
        for (int column = 0; column < kSide; ++column)
          if ((wing & (1u << column)) == 0) openRows[column] &= static_cast<RowMask>(~pairRows);
      }
    }
  }
}

template <DeductionSink Sink>
void sweepFish(SolverState& state, int k, Sink& sink) {
  CandidateCube& cube = state.cube;
  OpenRows rowsOfDigits = openRowsOfDigits(cube);
  for (int d = 1; d <= 9; ++d) {
    // The search takes each column's tally of d once, here, and keeps it for the whole digit.
    std::array<RowMask, kSide>& openRows = rowsOfDigits[d];
    searchSubsets(openRows, k, SharedPlaces::NotRequired, [&](MemberMask fishColumns, RowMask coverRows) {
      if constexpr (Sink::kRecords) beginFishRecord(sink, cube, d, k, fishColumns, coverRows);
      clearDigitInRows(cube, d, fishColumns, coverRows, sink);
      endDeduction(sink);
    });
  }
}

}  // namespace

void XWingSweepReporting(SolverState& state, DeductionLog& log) { sweepXWings(state, log); }
void FishSweepReporting(SolverState& state, int k, DeductionLog& log) { sweepFish(state, k, log); }

void XWingSweep(SolverState& state) {
  NoRecords none;
  sweepXWings(state, none);
}

void FishSweep(SolverState& state, int k) {
  NoRecords none;
  sweepFish(state, k, none);
}

}  // namespace ks
