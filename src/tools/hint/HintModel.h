#pragma once
// A hint from a user's own position, worked out without any I/O: what breaks the rules, what disagrees with
// the puzzle's one solution, and the simplest next step. The renderers (HintText.h, HintJson.h) decide how much
// of it a level shows.

#include <optional>
#include <vector>

#include "core/DeductionRecord.h"
#include "core/Puzzle.h"
#include "core/UserProgress.h"
#include "solve/Logic.h"
#include "tools/hint/RuleBreaks.h"

namespace ks {

enum class MistakeKind { WrongDigit, LostDigit };

struct Mistake {
  MistakeKind kind = MistakeKind::WrongDigit;
  std::uint8_t cell = 0;  // cellIndex
  int digit = 0;          // the digit placed there (a wrong digit)
  DigitMask notes = 0;    // the notes that lack the cell's digit (a lost digit)
};

// What the exact solver said about the puzzle, which decides whether mistakes could be looked for.
enum class SolutionCheck { Unique, None, Several, GaveUp };

struct HintOptions {
  Logic logic = Logic::Panel;
  double timeoutSeconds = 10;  // for the exact solve behind the mistakes
};

struct Hint {
  Puzzle puzzle;
  Logic logic = Logic::Panel;
  std::vector<RuleBreak> breaks;
  SolutionCheck solution = SolutionCheck::Unique;
  std::vector<Mistake> mistakes;  // in reading order
  bool solved = false;            // every cell placed, nothing broken or wrong
  // The next step, when the position has no break and no mistake; else nothing, so that no step is worked
  // out from a wrong position.
  std::optional<DeductionRecord> step;
  // When the logic asked for finds nothing: what the strongest logic would find.
  std::optional<DeductionRecord> stronger;
  Progress before;  // the position with every cell's candidates, as the step saw it
  Progress after;   // the same after the step
};

// "wrong-digit", "lost-digit".
std::string_view mistakeKindName(MistakeKind kind);

bool stepWithheld(const Hint& hint);

Hint makeHint(const Puzzle& puzzle, const Progress& progress, const HintOptions& options);

}  // namespace ks
