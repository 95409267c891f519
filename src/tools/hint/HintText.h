#pragma once
// A hint for people, at one of three levels: rule breaks always in full; mistakes counted by kind at level 1
// and named by cell at levels 2 and 3; the step as where to look (1), plus the cells and digits it uses (2),
// plus the whole deduction (3).

#include <string>

#include "tools/hint/HintModel.h"

namespace ks {

inline constexpr int kMinHintLevel = 1;
inline constexpr int kMaxHintLevel = 3;

// One line per finding, the step's lines last.
std::string hintText(const Hint& hint, int level);

// The line of the step alone at the level (empty when there is no step): what the JSON's `text` holds.
std::string stepText(const DeductionRecord& step, const Puzzle& puzzle, int level);

std::string ruleBreakText(const RuleBreak& broken);
// Level 1: "2 mistakes: 1 wrong digit, 1 cell whose notes lack its digit." (no cell named)
std::string mistakeCountText(const std::vector<Mistake>& mistakes);
// Levels 2 and 3: one mistake, its cell named (level 3 also says what is there).
std::string mistakeText(const Mistake& mistake, int level);

}  // namespace ks
