#include "linebox/FishPatterns.h"

#include <array>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
  std::array<PlacesOfDigits, kSide> columns;
  for (int column = 0; column < kSide; ++column) columns[column] = placesInColumn(cube, column);
  OpenRows rows;
  rows[0].fill(0);
#if defined(__SSE2__)
  // Digits 1..8 of columns 0..7 as an 8 x 8 table of 16-bit lanes, turned around by three rounds of
  // interleaving; each digit's row then goes out in one store, which the search's wide loads find whole.
  __m128i a[8];
  for (int c = 0; c < 8; ++c) a[c] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(columns[c].data() + 1));
  __m128i t[8];
  for (int c = 0; c < 8; c += 2) {
    t[c / 2] = _mm_unpacklo_epi16(a[c], a[c + 1]);
    t[4 + c / 2] = _mm_unpackhi_epi16(a[c], a[c + 1]);
  }
  // t[0..3]: digits 1..4 of column pairs (0,1) .. (6,7); t[4..7]: digits 5..8.
  __m128i u[8];
  for (int half = 0; half < 2; ++half) {
    const int base = 4 * half;
    u[base] = _mm_unpacklo_epi32(t[base], t[base + 1]);
    u[base + 1] = _mm_unpackhi_epi32(t[base], t[base + 1]);
    u[base + 2] = _mm_unpacklo_epi32(t[base + 2], t[base + 3]);
    u[base + 3] = _mm_unpackhi_epi32(t[base + 2], t[base + 3]);
  }
  // u[base + 0/1]: two digits each of columns 0..3, u[base + 2/3]: the same digits of columns 4..7.
  for (int half = 0; half < 2; ++half) {
    const int base = 4 * half;
    for (int pair = 0; pair < 2; ++pair) {
      const int d = 1 + base + 2 * pair;
      _mm_storeu_si128(reinterpret_cast<__m128i*>(rows[d].data()),
                       _mm_unpacklo_epi64(u[base + pair], u[base + 2 + pair]));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(rows[d + 1].data()),
                       _mm_unpackhi_epi64(u[base + pair], u[base + 2 + pair]));
    }
  }
  for (int d = 1; d <= 8; ++d) rows[d][8] = columns[8][d];
  const __m128i nine = _mm_setr_epi16(static_cast<short>(columns[0][9]), static_cast<short>(columns[1][9]),
                                      static_cast<short>(columns[2][9]), static_cast<short>(columns[3][9]),
                                      static_cast<short>(columns[4][9]), static_cast<short>(columns[5][9]),
                                      static_cast<short>(columns[6][9]), static_cast<short>(columns[7][9]));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(rows[9].data()), nine);
  rows[9][8] = columns[8][9];
#else
  for (int column = 0; column < kSide; ++column)
    for (int d = 1; d <= 9; ++d) rows[d][column] = columns[column][d];
#endif
  return rows;
}

// The slot of SettledSweeps::fish that remembers digit d's table for the fish of size k. A digit's search is
// a function of its table alone and removes only that digit, so an unchanged table that yielded nothing is
// skipped.
int fishSlot(int k, int quarterTurns, int d) { return ((k - 2) * 2 + (quarterTurns & 1)) * kSide + (d - 1); }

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

}  // namespace

template <DeductionSink Sink>
void XWingSweep(SolverState& state, Sink& sink) {
  CandidateCube& cube = state.cube;
  OpenRows rowsOfDigits = openRowsOfDigits(cube);
  for (int d = 1; d <= 9; ++d) {
    // Kept equal to the board's rows of d, so reading an entry is counting that column afresh.
    std::array<RowMask, kSide>& openRows = rowsOfDigits[d];
    const int slot = fishSlot(2, state.quarterTurns, d);
    if (state.settled.fish.isSettled(slot, openRows)) continue;
    const std::array<RowMask, kSide> taken = openRows;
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
    if (openRows == taken) state.settled.fish.settle(slot, taken);
  }
}

template <DeductionSink Sink>
void FishSweep(SolverState& state, int k, Sink& sink) {
  CandidateCube& cube = state.cube;
  OpenRows rowsOfDigits = openRowsOfDigits(cube);
  for (int d = 1; d <= 9; ++d) {
    // The search takes each column's tally of d once, here, and keeps it for the whole digit.
    std::array<RowMask, kSide>& openRows = rowsOfDigits[d];
    const int slot = fishSlot(k, state.quarterTurns, d);
    if (state.settled.fish.isSettled(slot, openRows)) continue;
    const std::array<RowMask, kSide> taken = openRows;
    searchSubsets(openRows, k, SharedPlaces::NotRequired, [&](MemberMask fishColumns, RowMask coverRows) {
      if constexpr (Sink::kRecords) beginFishRecord(sink, cube, d, k, fishColumns, coverRows);
      clearDigitInRows(cube, d, fishColumns, coverRows, sink);
      endDeduction(sink);
    });
    // The search keeps openRows equal to the board's rows of d, so an unchanged table removed nothing.
    if (openRows == taken) state.settled.fish.settle(slot, taken);
  }
}

template void XWingSweep(SolverState&, NoRecords&);
template void XWingSweep(SolverState&, DeductionLog&);
template void FishSweep(SolverState&, int, NoRecords&);
template void FishSweep(SolverState&, int, DeductionLog&);

}  // namespace ks
