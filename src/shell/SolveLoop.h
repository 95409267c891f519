#pragma once
// The solve itself, without a screen: the technique pass, the loop of passes and the contradiction test.

#include "core/SolverState.h"

namespace ks {

// One application of every technique, in the fixed order of a pass, each behind its switch.
void TechniquePass(SolverState& state);

// From every digit open to the point where a whole pass removes nothing; no drawing. Returns the number of
// passes run, the last one (which removed nothing) included.
int solvePuzzle(SolverState& state);

// A cell with no open digit, or a digit with no open cell in some column, row or box.
bool hasContradiction(const SolverState& state);

}  // namespace ks
