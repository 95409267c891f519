#pragma once
// A random filled sudoku grid: the solution every generated puzzle starts from.

#include "search/ExactSolver.h"
#include "tools/generate/PuzzleRandom.h"

namespace ks {

SolvedGrid makeSolvedGrid(PuzzleRandom& random);

}  // namespace ks
