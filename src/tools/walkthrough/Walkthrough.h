#pragma once
// A logical solve as a worked solution: every step as the board stood before it, with what the step used and
// changed marked on it and its explanation beneath, and a last line that says how the solve ended.

#include <string>
#include <vector>

#include "core/DeductionRecord.h"
#include "core/Puzzle.h"
#include "display/BoardPicture.h"
#include "explain/SolveExplanation.h"

namespace ks {

struct WalkthroughStep {
  BoardPicture board;  // the position before the step, with its highlights
  std::string text;    // the step's record as the explanation says it
};

struct Walkthrough {
  std::string title;
  std::vector<WalkthroughStep> steps;
  std::string ending;
};

// The steps of the records, replayed from every digit open in every cell.
Walkthrough walkthroughOf(std::string title, const Puzzle& puzzle, const std::vector<DeductionRecord>& records,
                          std::string ending);

// The walkthrough of an explained solve, its ending said from the solve's figures.
Walkthrough walkthroughOf(std::string title, const Puzzle& puzzle, const SolveExplanation& explanation);

}  // namespace ks
