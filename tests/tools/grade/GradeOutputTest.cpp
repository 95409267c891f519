/*
 * Checks the text that grading prints for a puzzle, as a tab-separated table row and as a line of
 * JSON. The grades are filled in by hand and nothing is solved, so the expected text depends on
 * the formatting alone. Both forms are made from the same grade, which shows that they shorten a
 * long list of sets alike and still give its full length. JSON is parsed back before it is
 * compared, so key order and spacing are free, while table rows are mostly compared character by
 * character.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tools/grade/GradeOutput.h"

namespace ks {
namespace {

// Sets the bit at each switch's enum value; the cast is needed because the OR is done in a wider
// type.
SwitchSet setOf(std::initializer_list<Switch> switches) {
  SwitchSet set = 0;
  for (Switch s : switches) set = static_cast<SwitchSet>(set | (1u << static_cast<int>(s)));
  return set;
}

// A grade with `count` solving pairs, every one holding ic.
PuzzleGrade gradeWithPairs(int count) {
  PuzzleGrade grade;
  grade.result.allOn = SolveOutcome{true, 81, 6};
  grade.result.minSwitches = 2;
  // Pairs come in table order, which the expected rows rely on. Fourteen switches give only 13
  // different pairs with ic, so a longer list needs the padding below.
  for (const SwitchInfo& info : kSwitchTable)
    if (info.id != Switch::ic && static_cast<int>(grade.result.sets.size()) < count)
      grade.result.sets.push_back(setOf({info.id, Switch::ic}));
  for (int i = static_cast<int>(grade.result.sets.size()); i < count; ++i)
    grade.result.sets.push_back(setOf({Switch::ic, Switch::cc}));  // repeats only to make the list long
  grade.result.common = setOf({Switch::ic});
  // What a real search for pairs would count: the all-on solve, the empty set, 14 single switches
  // and 91 pairs, 1 + 1 + 14 + 91 = 107.
  grade.result.solves = 107;
  grade.milliseconds = 12.345;
  grade.rating = 42;
  return grade;
}

TEST(GradeOutput, TableRowOfASolvedPuzzle) {
  EXPECT_EQ(gradeTableRow("a.txt", gradeWithPairs(3)),
            "a.txt\tyes\t81\t6\t2\t{b1,ic} {b2,ic} {np,ic}\t3\t{ic}\t107\t12.3\t42");
}

TEST(GradeOutput, ListStopsAtTwentyAndTheTotalCountsAll) {
  const PuzzleGrade grade = gradeWithPairs(25);
  const std::string row = gradeTableRow("a.txt", grade);
  std::vector<std::string> fields;
  std::size_t start = 0;
  // The loop ends at the last tab, so the field after it is added separately below.
  for (std::size_t tab; (tab = row.find('\t', start)) != std::string::npos; start = tab + 1)
    fields.push_back(row.substr(start, tab - start));
  fields.push_back(row.substr(start));
  ASSERT_EQ(fields.size(), 11u) << row;
  // Each set opens one brace, so counting braces counts the sets listed.
  EXPECT_EQ(std::count(fields[5].begin(), fields[5].end(), '{'), 20) << fields[5];
  EXPECT_TRUE(fields[5].ends_with("{ic,cc} ...")) << fields[5];
  EXPECT_EQ(fields[6], "25");

  const nlohmann::json line = nlohmann::json::parse(gradeJsonLine("a.txt", grade));
  // The JSON list is cut without a marker; only sets_total tells a reader that five sets are left
  // out.
  EXPECT_EQ(line["sets"].size(), 20u);
  EXPECT_EQ(line["sets"][0], (std::vector<std::string>{"b1", "ic"}));
  EXPECT_EQ(line["sets_total"], 25);
  EXPECT_EQ(line["common"], (std::vector<std::string>{"ic"}));
  // The 12.345 ms is rounded to a tenth before it is written, not just when shown in the table.
  EXPECT_EQ(line["ms"], 12.3);
  EXPECT_EQ(line["rating"], 42);
}

TEST(GradeOutput, UnsolvedPuzzleSaysSoInBothForms) {
  PuzzleGrade grade;
  grade.result.allOn = SolveOutcome{false, 465, 5};
  grade.result.solves = 1;
  EXPECT_EQ(gradeTableRow("m.txt", grade),
            "m.txt\tno\t465\t5\t-\tnot solved by the fourteen techniques\t0\t-\t1\t0.0\t0");
  const nlohmann::json line = nlohmann::json::parse(gradeJsonLine("m.txt", grade));
  EXPECT_EQ(line["solved_all"], false);
  EXPECT_TRUE(line["min_switches"].is_null());
  EXPECT_TRUE(line["common"].is_null());
  EXPECT_EQ(line["sets"], nlohmann::json::array());
  EXPECT_EQ(line["sets_total"], 0);
}

TEST(GradeOutput, EmptySetIsShownAsBraces) {
  PuzzleGrade grade;
  grade.result.allOn = SolveOutcome{true, 81, 3};
  grade.result.minSwitches = 0;
  // One solving set that happens to be empty, which must not look like having no sets: it prints
  // {} and [[]], where an unsolved puzzle has a dash and [].
  grade.result.sets = {0};
  grade.result.solves = 2;
  EXPECT_EQ(gradeTableRow("s.txt", grade), "s.txt\tyes\t81\t3\t0\t{}\t1\t{}\t2\t0.0\t0");
  EXPECT_EQ(nlohmann::json::parse(gradeJsonLine("s.txt", grade))["sets"], nlohmann::json::parse("[[]]"));
}

TEST(GradeOutput, FileNamesAreQuotedInJson) {
  // A quote and a line break in the name would break a one-line record if written raw; parsing
  // gives the name back unchanged.
  const nlohmann::json line = nlohmann::json::parse(loadFailureJsonLine("we\"ird\n.txt", "invalid file"));
  EXPECT_EQ(line["file"], "we\"ird\n.txt");
  EXPECT_EQ(line["error"], "invalid file");
  // A failed load still fills all eleven columns, with the message where the sets would be, so the
  // rows stay aligned.
  EXPECT_EQ(loadFailureTableRow("x.txt", "invalid file"), "x.txt\t-\t-\t-\t-\tinvalid file\t-\t-\t0\t-\t-");
}

}  // namespace
}  // namespace ks
