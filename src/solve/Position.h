#pragma once
// The solver state of a user's position, so that a solve goes on from where the user is.

#include "core/SolverState.h"
#include "formats/Progress.h"

namespace ks {

// Candidates are the notes where given, else every digit that no placed digit in a shared column, row, box or
// cage rules out; placed digits are placed. The state's switches stay as they are.
void stateFromProgress(SolverState& state, const Puzzle& puzzle, const Progress& progress);

}  // namespace ks
