#pragma once
// An answer checked without the solver's code.

#include "core/Puzzle.h"
#include "search/ExactSolver.h"

namespace ks::test {

// Whether the grid holds digits 1..9, none twice in a row, column, box or cage, and every cage that has cells
// at its sum: checked cell by cell, without the solver's code.
bool solvesPuzzle(const SolvedGrid& grid, const Puzzle& puzzle);

}  // namespace ks::test
