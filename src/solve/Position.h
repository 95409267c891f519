#pragma once
// A solve that starts where a user stands instead of from the empty board.

#include "core/SolverState.h"
#include "core/UserProgress.h"

namespace ks {

// The puzzle with the user's progress on it: placed digits are placed; every other cell's candidates are its
// notes where it has any, else every digit that no placed digit of its column, row, box or cage rules out.
// The notes are taken as written, even where a placed digit of a shared house rules one out: what the user
// wrote is what a hint works from. Switches stay all on.
SolverState stateFromProgress(const Puzzle& puzzle, const Progress& progress);

// The same position on a state that already holds the puzzle (setPuzzle, whose derived tables cost far more
// than the rest), for a caller that keeps puzzles set up; the switches stay as they are.
void placeProgress(SolverState& state, const Progress& progress);

// The progress a state stands for: its placed digits, and every other cell's candidates as its notes.
Progress progressOfState(const SolverState& state);

}  // namespace ks
