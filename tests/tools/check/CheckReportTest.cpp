// The words of check's report: uncaged cells by row, a one-cell cage's sum, cages named as the user wrote
// them, and why a puzzle has no solution where that shows without a search.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "tools/check/CheckPuzzle.h"
#include "tools/check/CheckText.h"
#include "tools/check/CheckWords.h"

namespace ks {
namespace {

std::string fixture(const std::string& name, std::string_view text) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() / ("ks-report-" + name);
  std::ofstream(path, std::ios::binary) << text;
  return path.string();
}

std::string messageOf(const CheckReport& report, const std::string& kind) {
  for (const CheckProblem& problem : report.problems)
    if (kindWord(problem.kind) == kind) return problem.message;
  ADD_FAILURE() << "no " << kind << " in:\n" << reportForPeople(report);
  return {};
}

TEST(CheckReport, CellsInNoCageAreSummarisedByRow) {
  const CheckReport report = checkPuzzleFile(fixture("rows.txt", "17: r9c8 r9c9\n"), 10.0);
  EXPECT_EQ(messageOf(report, "cells-in-no-cage"),
            "79 cells in no cage (allowed: plain sudoku cells): rows 1 to 8 r9c1 r9c2 r9c3 r9c4 r9c5 r9c6 r9c7");
  const CheckReport middle = checkPuzzleFile(fixture("middle.txt", "45: r1c123456789\n45: r9c123456789\n"), 10.0);
  EXPECT_EQ(messageOf(middle, "cells-in-no-cage"), "63 cells in no cage (allowed: plain sudoku cells): rows 2 to 8");
}

// Cages are named by the line that gives them in a cage list, by a cell elsewhere, by number in a PuzzleFile.
TEST(CheckReport, CagesAreNamedAsTheUserWroteThem) {
  const CheckReport listed = checkPuzzleFile(fixture("named.txt", "# two cages\n3: r5c5 r5c6\n12: r1c1\n"), 10.0);
  EXPECT_EQ(messageOf(listed, "impossible-sum"),
            "the cage of line 3 has sum 12, but one cell holds a digit from 1 to 9: r1c1");
  const CheckReport iss = checkPuzzleFile(fixture("named.iss", ".Cage~3~R5C5~R5C6.Cage~12~R1C1"), 10.0);
  EXPECT_EQ(messageOf(iss, "impossible-sum"),
            "the cage of r1c1 has sum 12, but one cell holds a digit from 1 to 9: r1c1");
}

TEST(CheckReport, NoSolutionSaysWhyWhereThatIsCheap) {
  const CheckReport clash =
      checkPuzzleFile(fixture("clash.txt", "3: r9c8 r9c9\ngiven r1c1 = 5\ngiven r1c9 = 5\n"), 10.0);
  EXPECT_EQ(clash.verdict, CheckVerdict::None);
  EXPECT_EQ(clash.whyNone, "two givens of 5 in row 1 (r1c1 r1c9)");
  EXPECT_NE(reportForPeople(clash).find("  no solution\n  why: two givens of 5 in row 1 (r1c1 r1c9)\n"),
            std::string::npos);
  const CheckReport overrun = checkPuzzleFile(fixture("overrun.txt", "5: r1c1 r1c2\ngiven r1c1 = 7\n"), 10.0);
  EXPECT_EQ(overrun.whyNone, "the givens of the cage of r1c1 add up to 7, leaving nothing of its sum 5");
  const CheckReport reach = checkPuzzleFile(fixture("reach.txt", "4: r1c1 r1c2 r1c3\n"), 10.0);
  EXPECT_NE(reach.whyNone.find("has no digit left after pass 1  cage"), std::string::npos) << reach.whyNone;
}

// A given inside a cage leaves the cage whole: three distinct digits need at least 6: the cage with its given is still
// seen to be impossible.
TEST(Givens, CheckStillSeesTheImpossibleSumOfTheWholeCage) {
  const CheckReport report = checkPuzzleFile(fixture("impossible.txt", "4: r1c3 r1c4 r2c4\ngiven r1c3 = 1\n"), 10.0);
  bool seen = false;
  for (const CheckProblem& problem : report.problems) seen = seen || problem.kind == ProblemKind::ImpossibleSum;
  EXPECT_TRUE(seen) << reportForPeople(report);
  EXPECT_EQ(report.verdict, CheckVerdict::None);
}

}  // namespace
}  // namespace ks
