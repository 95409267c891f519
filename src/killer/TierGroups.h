#pragma once
// What the techniques of the tier share: whether two cells must differ, a sum constraint over open cells
// (a cage, part of one, or a group the rule of 45 gives), and the one way a tier deduction is applied and
// recorded.

#include <array>
#include <span>
#include <string>

#include "core/BoxWalks.h"
#include "core/DeductionLog.h"
#include "core/DeductionSink.h"
#include "core/HouseGroups.h"
#include "core/SolverState.h"
#include "killer/SignedSum.h"

namespace ks {

// Same column, row, box or cage (board as stored).
inline bool mustDiffer(const SolverState& state, int a, int b) {
  const int ax = a / kSide, ay = a % kSide, bx = b / kSide, by = b % kSide;
  if (ax == bx || ay == by) return true;
  if (ax / 3 == bx / 3 && ay / 3 == by / 3) return true;
  const int cage = state.cageMap.cells()[a];
  return cage != 0 && cage == state.cageMap.cells()[b];
}

// A linear sum over the open (unplaced) cells of a group: placed cells are taken out with their digits.
struct OpenSum {
  std::array<int, kMaxSignedCells> cell{};
  std::array<SignedCell, kMaxSignedCells> terms{};
  int size = 0;
  int target = 0;
  bool fits = true;  // false when the group has more open cells than a search takes

  void add(const SolverState& state, int c, int sign) {
    const int placed = state.cube.placedCells()[c];
    if (placed != 0) {
      target -= sign * placed;
      return;
    }
    if (size == kMaxSignedCells) {
      fits = false;
      return;
    }
    SignedCell term{state.cube.openCells()[c], sign, 0};
    for (int j = 0; j < size; ++j) {
      if (!mustDiffer(state, c, cell[j])) continue;
      term.differ = static_cast<std::uint16_t>(term.differ | (1u << j));
      terms[j].differ = static_cast<std::uint16_t>(terms[j].differ | (1u << size));
    }
    cell[size] = c;
    terms[size++] = term;
  }
  // Every cell has a candidate left (a board without is already contradictory; nothing is deduced from it).
  bool allOpen() const {
    for (int i = 0; i < size; ++i)
      if (terms[i].candidates == 0) return false;
    return true;
  }
  std::span<const SignedCell> view() const { return {terms.data(), static_cast<std::size_t>(size)}; }
  bool allDiffer() const {
    for (int i = 0; i < size; ++i)
      if (terms[i].sign < 0 || std::popcount(static_cast<unsigned>(terms[i].differ)) != size - 1) return false;
    return true;
  }
};

inline OpenSum openSumOf(const SolverState& state, const HouseGroup& group) {
  OpenSum sum;
  sum.target = group.sum;
  group.plus.forEach([&](int c) { sum.add(state, c, 1); });
  group.minus.forEach([&](int c) { sum.add(state, c, -1); });
  return sum;
}

// The house groups of the state's puzzle, worked out on first use.
inline const std::vector<HouseGroup>& houseGroupsOf(SolverState& state) {
  if (!state.derived.houseGroups)
    state.derived.houseGroups = std::make_shared<const std::vector<HouseGroup>>(deriveHouseGroups(puzzleOf(state)));
  return *state.derived.houseGroups;
}

// Whether keeping `keep[i]` in cell[i] would remove anything.
inline bool removesAny(std::span<const int> cells, std::span<const DigitMask> keep, const SolverState& state) {
  for (std::size_t i = 0; i < cells.size(); ++i)
    if ((state.cube.openCells()[cells[i]] & ~keep[i]) != 0) return true;
  return false;
}

// Applies one deduction: each cell keeps only its digits of `keep`. `describe` fills the record's pattern
// (called only by a sink that keeps records). Returns whether a flag fell.
template <DeductionSink Sink, typename Describe>
bool keepInCells(SolverState& state, Sink& sink, Technique technique, std::span<const int> cells,
                 std::span<const DigitMask> keep, Describe describe) {
  if (!removesAny(cells, keep, state)) return false;
  if constexpr (Sink::kRecords) {
    DeductionRecord& record = sink.begin(technique, static_cast<int>(cells.size()));
    for (int c : cells) sink.addCell(c);
    describe(record);
  }
  for (std::size_t i = 0; i < cells.size(); ++i) keepOnlyNoted(state.cube, cells[i], keep[i], sink);
  endDeduction(sink);
  return true;
}

// "r1c1+r1c2-r3c4 = 7": a signed sum as a reader would write it.
std::string sumText(const OpenSum& sum);

}  // namespace ks
