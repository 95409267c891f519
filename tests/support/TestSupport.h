#pragma once
// Shared helpers of the unit tests that need core only: puzzle states built from short texts, and a compact way
// to set and read candidates ("r2c5=37" is row 2, column 5 with digits 3 and 7 open).

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/DeductionSink.h"
#include "core/SolverState.h"

namespace ks::test {

// The plain solve's sink, for a test that runs one sweep on its own; it keeps nothing, so one serves every call.
inline NoRecords& noRecords() {
  static NoRecords none;
  return none;
}

// A sweep as a plain callable, for the tests that take the sweep under test as an argument:
// plain(PointingSweep<NoRecords>)(state), plain(FishSweep<NoRecords>)(state, 3).
inline auto plain(void (*sweep)(SolverState&, NoRecords&)) {
  return [sweep](SolverState& state) { sweep(state, noRecords()); };
}
inline auto plain(void (*sweep)(SolverState&, int, NoRecords&)) {
  return [sweep](SolverState& state, int k) { sweep(state, k, noRecords()); };
}

// A state with the given cage grid (nine rows of nine two-character cage numbers) and sums for cages 1..n, its
// derived tables worked out. A test that changes the puzzle afterwards calls setPuzzle(state, puzzleOf(state)).
SolverState makeState(const std::array<std::string_view, 9>& rows, const std::vector<int>& sums);
// A state whose 81 cells are each a cage of their own with sum 0 (cage numbers 1..81), candidates all open.
SolverState openState();

DigitMask digits(std::string_view list);  // "37" -> digits 3 and 7
// Applies "r<row>c<column>=<digits>" items separated by blanks; other cells are left as they are.
void setCells(SolverState& state, std::string_view description);
std::string digitsOf(const SolverState& state, int column, int row);  // open digits as text, "37"
// The first cell where two cubes differ, in words ("r2c5: placed 0 open 37, placed 0 open 3"); empty when equal.
std::string cubeDifference(const CandidateCube& a, const CandidateCube& b);

}  // namespace ks::test
