// Hints from a user's position: rule breaks always shown, mistakes planted against the known solution found at
// every level (counted without a cell at level 1, named at 2 and 3), no step from a wrong position, and the
// JSON object with its fields.
#include <regex>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/Cell.h"
#include "formats/Progress.h"
#include "solve/NextStep.h"
#include "solve/Position.h"
#include "support/KeptPuzzles.h"
#include "support/TestSupport.h"
#include "tools/hint/HintJson.h"
#include "tools/hint/HintText.h"
#include "tools/hint/StepWords.h"

namespace ks {
namespace {

// Matches a cell name such as r4c7 wherever it stands in a text. Words like "row 4" or "column 7"
// do not match, so a text may point to a unit and still count as naming no cell.
const std::regex kCellName("r[1-9]c[1-9]");

bool namesACell(const std::string& text) { return std::regex_search(text, kCellName); }

// The puzzle is loaded at the first call and kept for later ones. The reference stays valid until
// the program ends, so callers may index its solution without copying it.
const test::KeptPuzzle& sample() {
  static const test::KeptPuzzle kept = test::keptPuzzle("sample");
  return kept;
}

// The sample half solved with the solution's digits, cells of the other half empty.
Progress halfSolved() {
  Progress progress;
  // Cells are numbered column by column, nine to a column, so cell % 3 equals row % 3. The filled
  // cells are therefore rows 1, 4 and 7 in every column, 27 in all, and r5c5 (index 40, 40 % 3 =
  // 1) stays empty for the lost-digit case in plantedMistakes.
  for (int cell = 0; cell < kCells; ++cell)
    if (cell % 3 == 0) progress.placed[cell] = sample().solution[cell];
  return progress;
}

// A cell the half-solved sample leaves empty, and a digit other than its own that breaks no rule there.
std::pair<int, int> wrongButAllowed(const Progress& progress) {
  for (int cell = 0; cell < kCells; ++cell) {
    if (progress.placed[cell] != 0) continue;
    // The digit has to differ from the solution and still leave makeHint's breaks empty. A digit
    // that repeats in a unit would be reported as a rule break as well, and the test could not
    // tell whether the comparison with the solution found it.
    for (int digit = 1; digit <= 9; ++digit) {
      if (digit == sample().solution[cell]) continue;
      // A fresh copy for each digit keeps a rejected trial out of the next one.
      Progress planted = progress;
      planted.placed[cell] = static_cast<std::uint8_t>(digit);
      if (makeHint(sample().puzzle, planted, {}).breaks.empty()) return {cell, digit};
    }
  }
  return {-1, 0};
}

// One position with a single planted mistake, and the kind, cell and count line that the hint must
// report for it.
struct Planted {
  std::string name;
  Progress progress;
  MistakeKind kind;
  int cell;
  std::string levelOne;  // the count line
};

std::vector<Planted> plantedMistakes() {
  std::vector<Planted> out;
  Progress wrong = halfSolved();
  // The cell is looked for before anything is planted, so the digit is the one difference from a
  // position that agrees with the solution.
  const auto [cell, digit] = wrongButAllowed(wrong);
  wrong.placed[cell] = static_cast<std::uint8_t>(digit);
  out.push_back({"a wrong digit", wrong, MistakeKind::WrongDigit, cell, "1 mistake: 1 wrong digit."});
  Progress lost = halfSolved();
  const int noted = cellIndex(4, 4);
  // The notes keep eight digits and leave out the right one. The cell has no placed digit, so its
  // notes are all that can be wrong. The cast is needed because the bit operators widen the mask
  // to int.
  lost.notes[noted] = static_cast<DigitMask>(kAllDigits & ~digitBit(sample().solution[noted]));
  out.push_back({"a note without its digit", lost, MistakeKind::LostDigit, noted,
                 "1 mistake: 1 cell whose notes lack its digit."});
  return out;
}

// Each position holds one mistake and no rule break, so the list of mistakes must have exactly one
// entry. Level 1 may give the count line but no cell name; levels 2 and 3 must name the planted
// cell.
TEST(Hint, PlantedMistakesAreFoundAtEveryLevelAndNamedOnlyFromLevelTwo) {
  for (const Planted& planted : plantedMistakes()) {
    SCOPED_TRACE(planted.name);
    const Hint hint = makeHint(sample().puzzle, planted.progress, {});
    EXPECT_TRUE(hint.breaks.empty());
    ASSERT_EQ(hint.mistakes.size(), 1u);
    EXPECT_EQ(hint.mistakes[0].kind, planted.kind);
    EXPECT_EQ(hint.mistakes[0].cell, planted.cell);
    EXPECT_FALSE(hint.step) << "no step is worked out from a wrong position";

    const std::string levelOne = hintText(hint, 1);
    EXPECT_FALSE(namesACell(levelOne)) << levelOne;
    EXPECT_NE(levelOne.find(planted.levelOne), std::string::npos) << levelOne;
    for (int level : {2, 3}) {
      const std::string text = hintText(hint, level);
      EXPECT_NE(text.find(Cell::fromIndex(planted.cell).name()), std::string::npos)
          << "level " << level << ": " << text;
    }
  }
}

TEST(Hint, ADuplicateInACageIsARuleBreakShownAtEveryLevel) {
  // Cage 1 of the sample is r1c1 r1c2 r1c3 (sum 23); the same digit twice in it.
  Progress progress;
  // The 9 in r1c1 agrees with the solution and the one in r1c2 does not. That is why two equal
  // digits give three breaks, one for each unit they share, but a single mistake.
  progress.placed[cellIndex(0, 0)] = 9;
  progress.placed[cellIndex(1, 0)] = 9;
  const Hint hint = makeHint(sample().puzzle, progress, {});
  ASSERT_FALSE(hint.breaks.empty());
  const RuleBreak& broken = hint.breaks.front();
  EXPECT_EQ(broken.kind, BreakKind::Repeat);
  EXPECT_EQ(broken.digit, 9);
  EXPECT_EQ(broken.unit.kind, UnitKind::Row) << "the row is listed before the cage";
  ASSERT_EQ(hint.breaks.size(), 3u) << "row 1, box 1 and the cage";
  EXPECT_EQ(hint.breaks[2].cage, 1);
  EXPECT_EQ(hint.mistakes.size(), 1u) << "r1c2 is not 9";
  for (int level = 1; level <= 3; ++level) {
    const std::string text = hintText(hint, level);
    EXPECT_NE(text.find("Rule break: 9 twice in the cage of 23 (r1c1 r1c2 r1c3): r1c1 r1c2."), std::string::npos)
        << text;
    // Rule breaks name their cells even at level 1, so the whole text would always match. The
    // search takes the last "Rule break", goes to the end of its line and keeps what follows,
    // which is where cells may appear only from level 2.
    const std::string mistakes = text.substr(text.find("\n", text.rfind("Rule break")) + 1);
    EXPECT_EQ(namesACell(mistakes), level > 1) << "level " << level << ": " << mistakes;
  }
}

// A small position written as lists of cells, the kind expected of the first break, and a sentence
// that must be among the breaks.
struct BreakCase {
  std::string name;
  std::vector<std::pair<int, int>> placed;  // (cell, digit)
  std::vector<std::pair<int, DigitMask>> notes;
  BreakKind kind;
  std::string text;
};

// The numbers behind the cases: 9 + 8 + 7 = 24 fills the cage of 23 with three different digits,
// so the sum is wrong without a repeat. With r1c1 and r1c2 noted as 1 or 2, the cage reaches at
// most 1 + 2 + 9 = 12.
TEST(Hint, EachKindOfRuleBreak) {
  const int r1c1 = cellIndex(0, 0), r1c2 = cellIndex(1, 0), r1c3 = cellIndex(2, 0);
  const std::vector<BreakCase> cases = {
      {"a digit twice in a column",
       {{cellIndex(6, 0), 4}, {cellIndex(6, 8), 4}},
       {},
       BreakKind::Repeat,
       "Rule break: 4 twice in column 7: r1c7 r9c7."},
      {"a full cage off its sum",
       {{r1c1, 9}, {r1c2, 8}, {r1c3, 7}},
       {},
       BreakKind::CageSum,
       "Rule break: the cage of 23 (r1c1 r1c2 r1c3) is full but adds up to 24."},
      {"a cage its notes cannot fill",
       {},
       {{r1c1, test::digits("12")}, {r1c2, test::digits("12")}},
       BreakKind::CageOutOfReach,
       "Rule break: the cage of 23 (r1c1 r1c2 r1c3) can no longer make its sum from its candidates."},
  };
  for (const BreakCase& c : cases) {
    SCOPED_TRACE(c.name);
    Progress progress;
    for (auto [cell, digit] : c.placed) progress.placed[cell] = static_cast<std::uint8_t>(digit);
    for (auto [cell, notes] : c.notes) progress.notes[cell] = notes;
    const Hint hint = makeHint(sample().puzzle, progress, {});
    ASSERT_FALSE(hint.breaks.empty());
    bool found = false;
    // The sentence may belong to any of the breaks, since one position can break several rules.
    // The kind is checked on the first break alone, so this test also depends on the order in
    // which breaks are listed.
    for (const RuleBreak& broken : hint.breaks) found = found || ruleBreakText(broken) == c.text;
    EXPECT_TRUE(found) << hintText(hint, 1);
    EXPECT_EQ(hint.breaks.front().kind, c.kind);
  }
}

TEST(Hint, ACellThatNoDigitIsLeftForIsARuleBreak) {
  // Row 9 holds 1..8 in columns 1..8 and column 9 holds 9 in row 1: r9c9 has nothing left.
  Progress progress;
  // Row index 8 is row 9, and column index 0 to 7 gets digit 1 to 8. No digit repeats in a row,
  // column or box, yet r9c9 loses 1 to 8 through its row and 9 through its column. Cages may add
  // breaks of their own, so the test looks at the last entry, where the missing candidate is
  // listed.
  for (int column = 0; column < 8; ++column)
    progress.placed[cellIndex(column, 8)] = static_cast<std::uint8_t>(column + 1);
  progress.placed[cellIndex(8, 0)] = 9;
  const Hint hint = makeHint(sample().puzzle, progress, {});
  ASSERT_FALSE(hint.breaks.empty());
  EXPECT_EQ(hint.breaks.back().kind, BreakKind::NoCandidate);
  EXPECT_EQ(ruleBreakText(hint.breaks.back()), "Rule break: r9c9 has no candidate left.");
}

// Level 1 says where to look and names no cell; level 2 adds every cell the step uses; level 3 the deduction.
TEST(Hint, TheLevelsOfEveryStepOfAWalk) {
  Progress progress;
  // The limit stops a walk that makes no headway. Reaching it does not pass the test, because the
  // check after the loop still asks for a solved position.
  for (int steps = 0; steps < 200; ++steps) {
    const Hint hint = makeHint(sample().puzzle, progress, {});
    ASSERT_TRUE(hint.breaks.empty() && hint.mistakes.empty());
    if (hint.solved) break;
    ASSERT_TRUE(hint.step) << hintText(hint, 3);
    const std::string one = hintText(hint, 1), two = hintText(hint, 2), three = hintText(hint, 3);
    EXPECT_FALSE(namesACell(one)) << one;
    EXPECT_TRUE(one.starts_with("Look ")) << one;
    // The last character is cut off before comparing, because a higher level carries on the
    // sentence where the lower one ends with a full stop. Changing the closing punctuation of a
    // level breaks this check.
    EXPECT_TRUE(two.starts_with(one.substr(0, one.size() - 1))) << two;
    for (std::uint8_t cell : hint.step->cells)
      EXPECT_NE(two.find(Cell::fromIndex(cell).name()), std::string::npos) << two;
    EXPECT_TRUE(three.starts_with(two.substr(0, two.size() - 1))) << three;
    EXPECT_NE(three.find("The step: "), std::string::npos) << three;
    if (hint.step->placed) {
      const std::string places = "It places " + std::to_string(hint.step->placed->digit) + " in " +
                                 Cell::fromIndex(hint.step->placed->cell).name() + ".";
      EXPECT_NE(three.find(places), std::string::npos) << three;
    }
    // The next hint starts from the position after this step. Without this the same step would be
    // found again until the limit.
    progress = hint.after;
  }
  EXPECT_TRUE(makeHint(sample().puzzle, progress, {}).solved);
}

TEST(Hint, WhenNothingAppliesTheStrongestLogicIsAskedToo) {
  const test::KeptPuzzle hard = test::keptPuzzle("hard/k-01");
  // Applies panel steps until none is left. Each step must be applied before the next is asked
  // for, or the loop would keep getting the same one.
  SolverState state = stateFromProgress(hard.puzzle, Progress{});
  while (const std::optional<DeductionRecord> step = nextStep(state, Logic::Panel)) applyStep(state, *step);
  // The stuck position goes back into a Progress, so makeHint starts where panel logic ended and
  // must find no step itself.
  const Hint hint = makeHint(hard.puzzle, progressOfState(state), {});
  ASSERT_FALSE(hint.step);
  EXPECT_FALSE(hint.solved);
  const std::string text = hintText(hint, 1);
  EXPECT_NE(text.find("Nothing that --logic panel knows applies here."), std::string::npos) << text;
  EXPECT_NE(text.find("--logic all finds"), std::string::npos) << text;
}

// Unit numbers are stored from 0 and written from 1. Three neighbours become a range (0, 1, 2
// gives 1-3), while two stay a list: 6, 2, 3 is sorted and written 3,4,7. Different kinds are
// joined with "and".
TEST(Hint, UnitRangesAreWrittenAsPeopleSayThem) {
  const auto row = [](int k) { return UnitRef{UnitKind::Row, static_cast<std::int8_t>(k)}; };
  const auto column = [](int k) { return UnitRef{UnitKind::Column, static_cast<std::int8_t>(k)}; };
  EXPECT_EQ(unitRanges({row(0), row(1), row(2)}), "rows 1-3");
  EXPECT_EQ(unitRanges({row(3)}), "row 4");
  EXPECT_EQ(unitRanges({column(6), column(2), column(3)}), "columns 3,4,7");
  EXPECT_EQ(unitRanges({row(0), column(8), UnitRef{UnitKind::Box, 4}}), "row 1 and column 9 and box 5");
}

TEST(Hint, TheJsonHoldsTheBreaksTheMistakesTheStepAndTheProgress) {
  const Planted planted = plantedMistakes().front();
  // Dumping and parsing again checks the text a reader would receive, not just the object in
  // memory.
  const nlohmann::json wrong =
      nlohmann::json::parse(hintJson(makeHint(sample().puzzle, planted.progress, {}), 1, false).dump());
  EXPECT_EQ(wrong["breaks"], nlohmann::json::array());
  EXPECT_EQ(wrong["solution"], "unique");
  ASSERT_EQ(wrong["mistakes"].size(), 1u);
  EXPECT_EQ(wrong["mistakes"][0]["kind"], "wrong-digit");
  EXPECT_EQ(wrong["mistakes"][0]["cell"], Cell::fromIndex(planted.cell).name());
  EXPECT_TRUE(wrong["step"].is_null());

  const Hint hint = makeHint(sample().puzzle, halfSolved(), {});
  ASSERT_TRUE(hint.step);
  const nlohmann::json applied = nlohmann::json::parse(hintJson(hint, 2, true).dump());
  // The fields are tested with contains because operator[] on a const json object must not be
  // given a missing key.
  for (const char* field :
       {"solve", "pass", "technique", "switch", "unit", "cells", "digits", "size", "removed", "placed"})
    EXPECT_TRUE(applied["step"].contains(field)) << field;
  EXPECT_EQ(applied["level"], 2);
  EXPECT_EQ(applied["text"], hintText(hint, 2));
  EXPECT_EQ(applied["progress"]["applied"], true);
  const std::string placed = applied["progress"]["placed"];
  ASSERT_EQ(placed.size(), 81u);
  ASSERT_EQ(applied["progress"]["candidates"].size(), 81u);
  EXPECT_EQ(applied["progress"]["grid"], writePencilMarkGrid(hint.after));
  const nlohmann::json asRead = nlohmann::json::parse(hintJson(hint, 2, false).dump());
  // With false the grid is the position before the step, with true the one after it. The two must
  // differ, or the flag would have no visible effect.
  EXPECT_EQ(asRead["progress"]["grid"], writePencilMarkGrid(hint.before));
  EXPECT_NE(asRead["progress"]["grid"], applied["progress"]["grid"]);
}

}  // namespace
}  // namespace ks

namespace ks {
namespace {

// Mistakes need one solution to compare with. Both ways of not having it are covered: several
// solutions, and a search that gives up. In each case the text must say so.
TEST(Hint, MistakesAreLookedForOnlyAgainstTheOneSolution) {
  Progress progress;
  progress.placed[cellIndex(0, 0)] = 1;
  const Hint open = makeHint(Puzzle{}, progress, {});  // no cages: a plain sudoku with a great many solutions
  EXPECT_EQ(open.solution, SolutionCheck::Several);
  EXPECT_TRUE(open.mistakes.empty());
  EXPECT_NE(hintText(open, 2).find("Mistakes not looked for: the puzzle has more than one solution."),
            std::string::npos);

  // The limit of 1e-6 is so small that the search for the solution ends before it has an answer.
  const Hint late = makeHint(test::keptPuzzle("hard/k-34").puzzle, progress, {Logic::Panel, 1e-6});
  EXPECT_EQ(late.solution, SolutionCheck::GaveUp);
  EXPECT_NE(hintText(late, 1).find("ran out of time"), std::string::npos);
}

}  // namespace
}  // namespace ks

namespace ks {
namespace {

// The tier's techniques are said in words too, and their level 1 names no cell either.
TEST(Hint, TierStepsSayWhereToLookWithoutACell) {
  const test::KeptPuzzle hard = test::keptPuzzle("hard/k-22");
  SolverState state = stateFromProgress(hard.puzzle, Progress{});
  int tierSteps = 0;
  for (int steps = 0; steps < 400; ++steps) {
    const std::optional<DeductionRecord> step = nextStep(state, Logic::All);
    if (!step) break;
    const std::string look = whereToLook(*step, hard.puzzle);
    EXPECT_TRUE(look.starts_with("Look ")) << look;
    EXPECT_FALSE(namesACell(look)) << look;
    // Tier techniques are recognised by their place in the enum, from CagePermutations on.
    // Inserting or moving enumerators changes what is counted here.
    tierSteps += static_cast<int>(step->technique) >= static_cast<int>(Technique::CagePermutations) ? 1 : 0;
    applyStep(state, *step);
  }
  // Without this the test would pass even if the walk never met a tier technique.
  EXPECT_GT(tierSteps, 0);
}

}  // namespace
}  // namespace ks
