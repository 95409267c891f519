#pragma once
// What `killer-sudoku solve` finds out about one puzzle: a logical solve with the chosen logic and switches,
// and its figures. No input or output here.

#include <array>
#include <optional>
#include <string>

#include "core/DeductionRecord.h"
#include "core/Puzzle.h"
#include "solve/Logic.h"
#include "solve/Rating.h"
#include "solve/SolveWithSwitches.h"

namespace ks {

struct SolveReport {
  bool solved = false;
  int candidatesLeft = 0;                // open flags, 81 when solved
  std::array<DigitMask, kCells> open{};  // per cell in reading order
  int steps = 0;                         // deductions made (records of the explained solve)
  TechniqueUses uses{};                  // records per technique
  std::optional<Technique> hardest;
  int rating = 0;
  double milliseconds = 0;  // the plain solve, without records
};

// Logic::Panel solves with the switches of `switches`; the tier's logic turns all fourteen on itself and
// leaves out the tier techniques of `tierLeftOut`.
SolveReport solveAndReport(const Puzzle& puzzle, Logic logic, SwitchSet switches, TierMask tierLeftOut = 0);

}  // namespace ks
