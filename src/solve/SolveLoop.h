#pragma once
// The solve itself, without a screen: the technique pass, the loop of passes and the contradiction test.

#include <optional>

#include "core/DeductionRecord.h"
#include "core/SolverState.h"
#include "solve/Logic.h"

namespace ks {

class DeductionLog;

// What every solve starts from: every digit open, then the puzzle's givens placed.
void startSolve(SolverState& state);

// One application of every technique, in the fixed order of a pass, each behind its switch.
void TechniquePass(SolverState& state);

// From every digit open to the point where a whole pass removes nothing; no drawing. Returns the number of
// passes run, the last one (which removed nothing) included. With the killer tier (Logic::Killer, All) the
// fourteen all run whatever the switches say, and where the passes stall and the board is not finished, the
// first tier technique that removes something is applied (counted as one pass) and the passes resume; the
// switches are left as they were.
int solvePuzzle(SolverState& state, Logic logic = Logic::Panel);
// The same solve, with a record of every deduction in the log (an explained solve).
int solvePuzzleReporting(SolverState& state, DeductionLog& log, Logic logic = Logic::Panel);

// A cell with no open digit, or a digit with no open cell in some column, row or box.
bool hasContradiction(const SolverState& state);

// The first contradiction the check meets: a cell without an open digit (cells in cellIndex order), else the
// smallest digit without an open place in column k, row k or box k (reading order), k = 0..8.
struct Contradiction {
  int cell = -1;  // cellIndex of the empty cell, or -1
  int digit = 0;  // the digit without a place, or 0
  UnitRef unit;   // the unit it has no place in
};
std::optional<Contradiction> findContradiction(const SolverState& state);

}  // namespace ks
