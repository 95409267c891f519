#pragma once
// A board the techniques can no longer change, recognised without running them.

#include "core/SolverState.h"

namespace ks {

// True when every cell holds its placed digit and nothing else, no column, row or box holds a digit twice, and
// every cage with cells holds different digits adding up to its sum. A pass over such a board removes nothing,
// whatever the switches:
//   - singles, subsets and fish find no cell or unit with a choice left, and pointing and claiming find no
//     second cell of a digit in a line;
//   - each cage is solved, so the cage sweep passes over it or keeps its digits' own combination (each digit
//     it confines is already where it stands);
//   - a group whose cells are all placed keeps their digits as required ones, whatever its sum.
bool isFinishedBoard(const SolverState& state);

}  // namespace ks
