// The check sub-command on small fixture files, one per layout problem: every problem is said with its cells
// and cages, the verdict and the solutions are right, and the JSON line carries the same.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "formats/PuzzleTextCheck.h"
#include "tools/check/CheckJson.h"
#include "tools/check/CheckPuzzle.h"
#include "tools/check/CheckText.h"
#include "tools/check/CheckWords.h"

namespace ks {
namespace {

// Nine rows, each one cage of nine cells with sum 45: a sound layout with very many solutions.
std::vector<std::string> rowCages() {
  std::vector<std::string> lines;
  for (int row = 1; row <= 9; ++row) {
    std::string line;
    for (int column = 0; column < 9; ++column) {
      line += '0';
      line += static_cast<char>('0' + row);
    }
    lines.push_back(line);
  }
  // Nine different digits add up to 45, so each sum fits its row and the total is 9 * 45 = 405.
  for (int cage = 1; cage <= 9; ++cage) lines.push_back("45");
  return lines;
}

// The file name depends on name alone, so two fixtures in use together need different names.
// Binary mode keeps the "\r\n" exactly as written on every platform. The stream closes on return,
// so the file is complete before the caller opens it.
std::string writeFixture(const std::string& name, const std::vector<std::string>& lines) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() / ("ks-check-" + name + ".txt");
  std::ofstream out(path, std::ios::binary);
  for (const std::string& line : lines) out << line << "\r\n";
  return path.string();
}

// One problem expected from one fixture. The message need only be contained in the real one, but
// cells and cages are compared whole and in order.
struct Case {
  std::string name;
  std::vector<std::string> lines;
  std::string kind;     // the problem expected
  std::string message;  // a part of its message
  std::vector<std::string> cells;
  std::vector<int> cages;
};

// Each block copies the sound layout and spoils a line or two. One change can raise several
// problems, so the same lines may be entered more than once, each time under another name and
// kind.
std::vector<Case> layoutCases() {
  std::vector<Case> cases;
  auto base = rowCages();
  {
    auto lines = base;
    // Number 00 puts a cell in no cage. Here it is the first pair of row 1, so r1c1, and in the
    // next line the last pair of row 5, so r5c9.
    lines[0] = "000101010101010101";
    lines[4] = "050505050505050500";
    cases.push_back({"no-cage", lines, "cells-in-no-cage", "2 cells in no cage (allowed", {"r1c1", "r5c9"}, {}});
  }
  {
    auto lines = base;
    lines[0] = "010101010201010101";  // cage 1 cut in two by a cell of cage 2, which gets ten cells
    // The fifth pair is now 02, which leaves cage 1 with r1c1 to r1c4 and r1c6 to r1c9, two parts
    // that share no edge.
    cases.push_back({"split",
                     lines,
                     "not-connected",
                     "cage 1 is not orthogonally connected (2 separate parts)",
                     {"r1c1", "r1c2", "r1c3", "r1c4", "r1c6", "r1c7", "r1c8", "r1c9"},
                     {1}});
    // Cage 2 keeps its nine cells of row 2 and gains r1c5, which comes first because cells are
    // listed row by row. It touches r2c5 below it, so cage 2 is too large but still connected.
    cases.push_back({"ten",
                     lines,
                     "too-many-cells",
                     "cage 2 has 10 cells",
                     {"r1c5", "r2c1", "r2c2", "r2c3", "r2c4", "r2c5", "r2c6", "r2c7", "r2c8", "r2c9"},
                     {2}});
    // Eight distinct digits are all nine with one left out: 45 - 9 = 36 at least and 45 - 1 = 44
    // at most, so the unchanged sum of 45 is just out of reach.
    cases.push_back({"eight",
                     lines,
                     "impossible-sum",
                     "cage 1 has sum 45, but 8 cells of distinct digits add up to 36 to 44",
                     {"r1c1", "r1c2", "r1c3", "r1c4", "r1c6", "r1c7", "r1c8", "r1c9"},
                     {1}});
  }
  {
    auto lines = base;
    // lines[9] is the sum of cage 1. Raising it to 50 breaks two rules at once: nine cells can
    // only make 45, and the total becomes 405 + 5 = 410.
    lines[9] = "50";
    cases.push_back({"sum",
                     lines,
                     "impossible-sum",
                     "cage 1 has sum 50, but 9 cells of distinct digits add up to 45",
                     {"r1c1", "r1c2", "r1c3", "r1c4", "r1c5", "r1c6", "r1c7", "r1c8", "r1c9"},
                     {1}});
    cases.push_back({"total", lines, "total-not-405", "the cage sums add up to 410, 5 more than 405", {}, {}});
  }
  {
    auto lines = base;
    // Row 9 now belongs to cage 10, so no cell carries number 9. The sum added below is the tenth,
    // since a cage finds its sum by position.
    lines[8] = "101010101010101010";
    lines.push_back("45");
    cases.push_back({"unused", lines, "cage-number-without-cell", "cage number 9 is carried by no cell", {}, {9}});
  }
  {
    auto lines = base;
    // The sum of cage 2 drops by 5, so the total is 400 and the message must say "less" where the
    // case above says "more".
    lines[10] = "40";
    cases.push_back({"less", lines, "total-not-405", "the cage sums add up to 400, 5 less than 405", {}, {}});
  }
  {
    auto lines = base;
    // A blank stands in for each leading zero, so the line still has 18 characters. The problem
    // lies in how the line starts, yet the whole row's cells are named with it.
    lines[2] = " 3 3 3 3 3 3 3 3 3";
    cases.push_back({"blank",
                     lines,
                     "leading-blank",
                     "grid line 3 starts with a blank",
                     {"r3c1", "r3c2", "r3c3", "r3c4", "r3c5", "r3c6", "r3c7", "r3c8", "r3c9"},
                     {}});
  }
  return cases;
}

TEST(CheckCommand, SaysEveryLayoutProblemWithItsCellsAndCages) {
  for (const Case& c : layoutCases()) {
    // No time limit is passed, so the verdict doesn't depend on the speed of the machine.
    const CheckReport report = checkPuzzleFile(writeFixture(c.name, c.lines), std::nullopt);
    const std::string text = reportForPeople(report);
    EXPECT_NE(text.find(c.message), std::string::npos) << c.name << ":\n" << text;
    const nlohmann::json line = nlohmann::json::parse(reportAsJsonLine(report));
    bool found = false;
    for (const auto& problem : line["problems"]) {
      // Problems of other kinds raised by the same fixture are skipped. Each one of the expected
      // kind is compared, so a new fixture may raise its kind only once.
      if (problem["kind"] != c.kind) continue;
      found = true;
      EXPECT_EQ(problem["cells"].get<std::vector<std::string>>(), c.cells) << c.name;
      EXPECT_EQ(problem["cages"].get<std::vector<int>>(), c.cages) << c.name;
      EXPECT_NE(problem["message"].get<std::string>().find(c.message), std::string::npos) << c.name;
    }
    // Without this flag a report that lacks the problem would pass, because the loop would have
    // compared nothing.
    EXPECT_TRUE(found) << c.name << ": no " << c.kind << " in " << line.dump();
    EXPECT_FALSE(isGood(report)) << c.name;  // none of these fixtures has a unique solution
  }
}

TEST(CheckCommand, SoundLayoutWithManySolutionsShowsTwoAndWhereTheyDiffer) {
  // A filled sudoku row adds up to 45 anyway, so these cages rule nothing out and any valid sudoku
  // grid solves the puzzle.
  const CheckReport report = checkPuzzleFile(writeFixture("rows", rowCages()), std::nullopt);
  EXPECT_TRUE(report.problems.empty());
  ASSERT_EQ(report.verdict, CheckVerdict::Multiple);
  // Two solutions are enough to prove that the puzzle isn't unique, and they are what the report
  // compares cell by cell.
  ASSERT_EQ(report.solutions.size(), 2u);
  const std::string text = reportForPeople(report);
  EXPECT_NE(text.find("more than one solution"), std::string::npos) << text;
  EXPECT_NE(text.find("they differ in "), std::string::npos) << text;
  const nlohmann::json line = nlohmann::json::parse(reportAsJsonLine(report));
  EXPECT_EQ(line["verdict"], "multiple");
  ASSERT_EQ(line["solutions"].size(), 2u);
  EXPECT_EQ(line["solutions"][0].get<std::string>().size(), 81u);
  EXPECT_NE(line["solutions"][0], line["solutions"][1]);
  EXPECT_FALSE(isGood(report));
}

TEST(CheckCommand, UniqueSampleIsGoodAndPrintsItsRows) {
  const std::string file = std::string(KS_SOURCE_DIR) + "/puzzles/sample.txt";
  const CheckReport report = checkPuzzleFile(file, std::nullopt);
  EXPECT_TRUE(isGood(report));
  EXPECT_EQ(report.verdict, CheckVerdict::Unique);
  const std::string text = reportForPeople(report);
  EXPECT_NE(text.find("unique solution\n    968143752\n    374256819\n"), std::string::npos) << text;
  const nlohmann::json line = nlohmann::json::parse(reportAsJsonLine(report));
  // The JSON gives the solution as 81 digits row after row, so row n starts at offset 9 * (n - 1);
  // the text above shows the same rows on lines of their own.
  EXPECT_EQ(line["solutions"][0], "968143752374256819215879643431927586826315497597684321153462978642798135789531264");
  EXPECT_TRUE(line["problems"].empty());
  // The time differs from run to run, so only its type can be checked.
  EXPECT_TRUE(line["ms"].is_number());
}

TEST(CheckCommand, ChangedSumGivesNoSolutionAndMissingFileALoadError) {
  std::ifstream in(std::string(KS_SOURCE_DIR) + "/puzzles/sample.txt", std::ios::binary);
  std::vector<std::string> lines;
  // Drops the carriage return that binary reading keeps, as writeFixture adds its own. A line
  // without one stays whole, since find then gives npos.
  for (std::string line; std::getline(in, line);) lines.push_back(line.substr(0, line.find('\r')));
  // Moves 1 from the sum of cage 2 to that of cage 1. The total stays as it was, so the change
  // can't be noticed from the total alone.
  lines[9] = std::to_string(std::stoi(lines[9]) + 1);
  lines[10] = std::to_string(std::stoi(lines[10]) - 1);
  const CheckReport changed = checkPuzzleFile(writeFixture("changed", lines), std::nullopt);
  EXPECT_EQ(changed.verdict, CheckVerdict::None);
  EXPECT_NE(reportForPeople(changed).find("  no solution\n"), std::string::npos);
  EXPECT_FALSE(isGood(changed));

  // A file that can't be opened comes back as a report with a verdict of its own, so both report
  // writers must cope with one that has no puzzle behind it.
  const CheckReport missing = checkPuzzleFile("/nonexistent/ks-check.txt", std::nullopt);
  EXPECT_EQ(missing.verdict, CheckVerdict::LoadError);
  EXPECT_NE(reportForPeople(missing).find("I can't find a file called /nonexistent/ks-check.txt"), std::string::npos);
  EXPECT_EQ(nlohmann::json::parse(reportAsJsonLine(missing))["verdict"], "load-error");
}

TEST(CheckCommand, GivesUpAtTheTimeout) {
  const std::string file = std::string(KS_SOURCE_DIR) + "/puzzles/hard/k-34.txt";
  // The limit is in seconds, so this is one millisecond; the test needs a puzzle whose search
  // takes longer than that.
  const CheckReport report = checkPuzzleFile(file, 0.001);
  EXPECT_EQ(report.verdict, CheckVerdict::GaveUp);
  EXPECT_NE(reportForPeople(report).find("  gave up after 0.001 s\n"), std::string::npos);
  EXPECT_FALSE(isGood(report));
}

// The words are what scripts read in the JSON lines; each enum value has its own.
TEST(CheckWords, EveryVerdictLevelAndKindHasItsOwnWord) {
  // These three tables are written out by hand, and the loops check only what is listed, so a new
  // enum value needs a new row here as well.
  const std::vector<std::pair<CheckVerdict, std::string>> verdicts = {{CheckVerdict::Unique, "unique"},
                                                                      {CheckVerdict::None, "none"},
                                                                      {CheckVerdict::Multiple, "multiple"},
                                                                      {CheckVerdict::GaveUp, "gave-up"},
                                                                      {CheckVerdict::LoadError, "load-error"}};
  for (const auto& [verdict, word] : verdicts) EXPECT_EQ(verdictWord(verdict), word);
  const std::vector<std::pair<ProblemLevel, std::string>> levels = {
      {ProblemLevel::Error, "error"}, {ProblemLevel::Warning, "warning"}, {ProblemLevel::Note, "note"}};
  for (const auto& [level, word] : levels) EXPECT_EQ(levelWord(level), word);
  // LoadError exists both as a verdict and as a kind of problem, with the same word for each.
  const std::vector<std::pair<ProblemKind, std::string>> kinds = {
      {ProblemKind::LoadError, "load-error"},         {ProblemKind::CellsInNoCage, "cells-in-no-cage"},
      {ProblemKind::NotConnected, "not-connected"},   {ProblemKind::TooManyCells, "too-many-cells"},
      {ProblemKind::ImpossibleSum, "impossible-sum"}, {ProblemKind::CageNumberWithoutCell, "cage-number-without-cell"},
      {ProblemKind::TotalNot405, "total-not-405"},    {ProblemKind::LeadingBlank, "leading-blank"}};
  for (const auto& [kind, word] : kinds) EXPECT_EQ(kindWord(kind), word);
}

TEST(PuzzleTextCheck, FindsGridLinesThatStartWithABlank) {
  struct Row {
    std::string text;
    std::vector<int> lines;
  };
  const std::vector<Row> rows = {
      {"01\r\n 2\r\n03\n 4\r 5\n06\n07\n08\n 9\n 10\n", {2, 4, 5, 9}},  // the sum line after line 9 is not grid
      {"\t 1\n", {1}},                                                  // tabs go before blanks are seen
      {"01\x1a 2\n", {}},                                               // nothing after the end-of-file mark
      {"", {}},
  };
  for (const Row& row : rows) EXPECT_EQ(gridLinesStartingWithBlank(row.text), row.lines) << row.text;
}

}  // namespace
}  // namespace ks
