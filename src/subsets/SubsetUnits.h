#pragma once
// The eighteen units that the naked and hidden subsets search, in their order: columns 0..8 (positions top to
// bottom), then the boxes 0..8 of the column-major box walk with their cells in reading order.

#include <array>

#include "core/BoxWalks.h"
#include "core/DeductionLog.h"
#include "core/DigitPlaces.h"
#include "core/SolverState.h"

namespace ks {

inline constexpr int kSubsetUnits = 18;

constexpr CellAt subsetUnitCell(int unit, int position) {
  if (unit < kSide) return {unit, position};
  return ColumnMajorBoxesRowCells::cell(unit - kSide, position);
}

// The same walk as cellIndex values, looked up instead of worked out in the sweeps' inner loops.
struct SubsetUnitCells {
  std::array<std::array<std::uint8_t, kSide>, kSubsetUnits> index{};
  constexpr SubsetUnitCells() {
    for (int unit = 0; unit < kSubsetUnits; ++unit)
      for (int p = 0; p < kSide; ++p) {
        const CellAt c = subsetUnitCell(unit, p);
        index[unit][p] = static_cast<std::uint8_t>(cellIndex(c.column, c.row));
      }
  }
};
inline constexpr SubsetUnitCells kSubsetUnitCells{};

// The unit as the explanation names it, on the board as stored.
inline UnitRef subsetUnitOf(const DeductionLog& log, int unit) {
  if (unit < kSide) return log.columnUnit(unit);
  return log.boxUnitOf(kSubsetUnitCells.index[unit][0]);
}

// The open digits of the unit's nine cells, by position.
inline std::array<DigitMask, kSide> unitOpenMasks(const CandidateCube& cube, int unit) {
  if (unit < kSide) return columnOpenMasks(cube, unit);
  return openMasksAt(cube, kSubsetUnitCells.index[unit]);
}

// True when no cell of the unit has two or more open digits. No subset can then apply: a naked one needs
// cells of two or more digits, and the digits of a hidden one, each open in two or more cells that hold
// nothing else, would cover 2k cells instead of k.
inline bool unitHasNoChoice(const std::array<DigitMask, kSide>& open) {
  const bool lastHasOne = (open[8] & (open[8] - 1)) == 0;
#if defined(__SSE2__)
  // m & (m - 1) drops a mask's lowest digit: zero in all lanes when no mask has a second one.
  const __m128i lanes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(open.data()));
  const __m128i several = _mm_and_si128(lanes, _mm_sub_epi16(lanes, _mm_set1_epi16(1)));
  return lastHasOne && _mm_movemask_epi8(_mm_cmpeq_epi16(several, _mm_setzero_si128())) == 0xFFFF;
#else
  DigitMask several = 0;
  for (int p = 0; p < 8; ++p) several |= static_cast<DigitMask>(open[p] & (open[p] - 1));
  return lastHasOne && several == 0;
#endif
}

// The slot of SettledSweeps::subsets that remembers this unit for this sweep.
inline int subsetSlot(bool hidden, int k, int quarterTurns, int unit) {
  return ((static_cast<int>(hidden) * 3 + (k - 2)) * 2 + (quarterTurns & 1)) * kSubsetUnits + unit;
}

// The frame both subset searches share. A unit in which no cell has a choice, or whose masks the last search
// of this slot left untouched, is passed over; otherwise search(open) runs and says whether it applied a
// subset. A unit where none applied, or which came out as it went in, is remembered as settled with its masks.
template <typename Search>
inline void searchUnlessSettled(SolverState& state, bool hidden, int k, int unit, Search&& search) {
  const std::array<DigitMask, kSide> open = unitOpenMasks(state.cube, unit);
  if (unitHasNoChoice(open)) return;
  const int slot = subsetSlot(hidden, k, state.quarterTurns, unit);
  if (state.settled.subsets.isSettled(slot, open)) return;
  const bool applied = search(open);
  if (!applied || unitOpenMasks(state.cube, unit) == open) state.settled.subsets.settle(slot, open);
}

}  // namespace ks
