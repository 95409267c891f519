#pragma once
// The walkthrough of a puzzle's logical solve, written as a PDF: `killer-sudoku walkthrough PUZZLE -o
// FILE.pdf`, and the one function that any command offering a walkthrough calls.

#include <string>

#include "core/Puzzle.h"
#include "core/Result.h"
#include "explain/SolveExplanation.h"

namespace ks {

// Draws the explained solve of `puzzle` and writes it whole to `path` (a .pdf, checked by the caller).
Result<void> writeWalkthrough(const std::string& title, const Puzzle& puzzle, const SolveExplanation& explanation,
                              const std::string& path);

int runWalkthroughCommand(int argc, const char* const* argv);

}  // namespace ks
