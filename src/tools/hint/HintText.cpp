/*
 * Words a hint for people. hintText() puts the rule breaks first, then either the mistakes or the
 * reason they were not looked for, and ends with what stepLines() says about the next step. The
 * single sentences are functions of their own because the JSON output uses some of them too. Those
 * sentences carry no newline; hintText() and stepLines() add it.
 */
#include "tools/hint/HintText.h"

#include "explain/CellNames.h"
#include "tools/hint/StepWords.h"

namespace ks {

namespace {

// Names all the cells of the cage, not just the ones at fault.
std::string cageName(const RuleBreak& broken) {
  return "the cage of " + std::to_string(broken.sum) + " (" + cellNames(broken.cageCells) + ")";
}

std::string plural(std::size_t count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

// Empty for a unique solution, where hintText() reports the mistakes instead.
std::string solutionText(SolutionCheck check) {
  switch (check) {
    case SolutionCheck::None: return "Mistakes not looked for: the puzzle has no solution.";
    case SolutionCheck::Several: return "Mistakes not looked for: the puzzle has more than one solution.";
    case SolutionCheck::GaveUp: return "Mistakes not looked for: the search for the solution ran out of time.";
    case SolutionCheck::Unique: break;
  }
  return {};
}

// The order of the tests matters: a solved or withheld hint has no step either, and would
// otherwise be reported as one where the logic finds nothing.
std::string stepLines(const Hint& hint, int level) {
  if (hint.solved) return "The puzzle is solved.\n";
  if (stepWithheld(hint)) return "Put these right first; then ask again for the next step.\n";
  if (hint.step) return stepText(*hint.step, hint.puzzle, level) + '\n';
  std::string out = "Nothing that --logic " + std::string(logicName(hint.logic)) + " knows applies here.\n";
  // With Logic::All there was no stronger logic to try, so stronger says nothing here.
  if (hint.logic == Logic::All) return out;
  if (!hint.stronger) return out + "--logic all finds nothing either.\n";
  return out + "--logic all finds a step: " + stepText(*hint.stronger, hint.puzzle, level) + '\n';
}

}  // namespace

std::string ruleBreakText(const RuleBreak& broken) {
  switch (broken.kind) {
    case BreakKind::Repeat:
      // A repeat comes from a cage when cage is not 0, else from a row, column or box.
      return "Rule break: " + std::to_string(broken.digit) + " twice in " +
             (broken.cage != 0 ? cageName(broken) : unitName(broken.unit)) + ": " + cellNames(broken.cells) + ".";
    case BreakKind::CageSum:
      return "Rule break: " + cageName(broken) + " is full but adds up to " + std::to_string(broken.total) + ".";
    case BreakKind::CageOutOfReach:
      return "Rule break: " + cageName(broken) + " can no longer make its sum from its candidates.";
    case BreakKind::NoCandidate: return "Rule break: " + cellNames(broken.cells) + " has no candidate left.";
  }
  return {};
}

std::string mistakeCountText(const std::vector<Mistake>& mistakes) {
  std::size_t wrong = 0;
  for (const Mistake& mistake : mistakes) wrong += mistake.kind == MistakeKind::WrongDigit ? 1 : 0;
  // There are two kinds, so what is not wrong is lost. Two wrong digits and one lost digit give "3
  // mistakes: 2 wrong digits, 1 cell whose notes lack its digit."
  const std::size_t lost = mistakes.size() - wrong;
  std::string out = plural(mistakes.size(), "mistake: ", "mistakes: ");
  if (wrong > 0) out += plural(wrong, "wrong digit", "wrong digits");
  if (wrong > 0 && lost > 0) out += ", ";
  if (lost > 0) out += plural(lost, "cell whose notes lack its digit", "cells whose notes lack their digit");
  return out + ".";
}

// The cell's right digit is not given at any level.
std::string mistakeText(const Mistake& mistake, int level) {
  const std::string cell = boardCellName(mistake.cell);
  if (mistake.kind == MistakeKind::WrongDigit)
    return level >= 3 ? "Mistake: " + cell + " holds " + std::to_string(mistake.digit) + ", which is not its digit."
                      : "Mistake: the digit in " + cell + " is wrong.";
  return level >= 3 ? "Mistake: the notes of " + cell + " (" + digitNames(mistake.notes) + ") lack its digit."
                    : "Mistake: the notes of " + cell + " lack its digit.";
}

std::string stepText(const DeductionRecord& step, const Puzzle& puzzle, int level) {
  // The levels add up: level 3 is the texts of levels 1 and 2 with the whole step after them.
  std::string out = whereToLook(step, puzzle);
  if (level >= 2) out += " " + whatItUses(step);
  if (level >= 3) out += " " + wholeStep(step);
  return out;
}

std::string hintText(const Hint& hint, int level) {
  std::string out;
  for (const RuleBreak& broken : hint.breaks) out += ruleBreakText(broken) + '\n';
  if (hint.solution != SolutionCheck::Unique) {
    out += solutionText(hint.solution) + '\n';
  } else if (!hint.mistakes.empty()) {
    // Level 1 only counts the mistakes, so that it gives no cell away.
    if (level == kMinHintLevel)
      out += mistakeCountText(hint.mistakes) + '\n';
    else
      for (const Mistake& mistake : hint.mistakes) out += mistakeText(mistake, level) + '\n';
  }
  return out + stepLines(hint, level);
}

}  // namespace ks
