#include "tools/check/CheckCommand.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "formats/PuzzleTextCheck.h"
#include "io/Output.h"
#include "io/PuzzleArgument.h"
#include "io/PuzzleLoader.h"
#include "io/PuzzleStream.h"
#include "search/LayoutCheck.h"
#include "tools/SubCommandLine.h"

namespace ks {

namespace {

constexpr int kGood = 0;
constexpr int kNotGood = 1;
constexpr int kUsageError = 2;
constexpr double kLongestTimeoutSeconds = 1e9;  // some 30 years

std::string cellName(int cell) {
  return "r" + std::to_string(cell % kSide + 1) + "c" + std::to_string(cell / kSide + 1);
}

std::string cellList(const std::vector<int>& cells) {
  std::string text;
  for (int cell : cells) text += (text.empty() ? "" : " ") + cellName(cell);
  return text;
}

std::string numberList(const std::vector<int>& numbers) {
  std::string text;
  for (int number : numbers) text += (text.empty() ? "" : ", ") + std::to_string(number);
  return text;
}

std::string plural(std::size_t count, const std::string& word) {
  return std::to_string(count) + " " + word + (count == 1 ? "" : "s");
}

// "45" when nine cells leave one total, else "3 to 24".
std::string sumRange(int least, int most) {
  return least == most ? std::to_string(least) : std::to_string(least) + " to " + std::to_string(most);
}

std::string layoutMessage(const LayoutProblem& problem) {
  const std::string cage = problem.cages.empty() ? "" : "cage " + std::to_string(problem.cages.front());
  switch (problem.issue) {
    case LayoutIssue::CellsInNoCage:
      return plural(problem.cells.size(), "cell") +
             " in no cage (allowed: plain sudoku cells): " + cellList(problem.cells);
    case LayoutIssue::NotConnected:
      return cage + " is not orthogonally connected (" + std::to_string(problem.parts) +
             " separate parts): " + cellList(problem.cells);
    case LayoutIssue::TooManyCells:
      return cage + " has " + std::to_string(problem.cells.size()) +
             " cells; distinct digits fill at most 9: " + cellList(problem.cells);
    case LayoutIssue::ImpossibleSum:
      return cage + " has sum " + std::to_string(problem.sum) + ", but " + plural(problem.cells.size(), "cell") +
             " of distinct digits add up to " + sumRange(problem.least, problem.most) + ": " + cellList(problem.cells);
    case LayoutIssue::NumberWithoutCell:
      return (problem.cages.size() == 1 ? "cage number " : "cage numbers ") + numberList(problem.cages) +
             (problem.cages.size() == 1 ? " is" : " are") + " carried by no cell (the sum line is unused)";
    case LayoutIssue::TotalNot405: {
      const int off = problem.total - 405;
      return "the cage sums add up to " + std::to_string(problem.total) + ", " + std::to_string(off > 0 ? off : -off) +
             (off > 0 ? " more" : " less") + " than 405";
    }
  }
  return {};
}

std::string layoutKind(LayoutIssue issue) {
  switch (issue) {
    case LayoutIssue::CellsInNoCage: return "cells-in-no-cage";
    case LayoutIssue::NotConnected: return "not-connected";
    case LayoutIssue::TooManyCells: return "too-many-cells";
    case LayoutIssue::ImpossibleSum: return "impossible-sum";
    case LayoutIssue::NumberWithoutCell: return "cage-number-without-cell";
    case LayoutIssue::TotalNot405: return "total-not-405";
  }
  return {};
}

// The file's bytes, up to the loader's size limit; empty when it cannot be read.
std::string rawText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string text;
  if (!in) return text;
  std::istreambuf_iterator<char> begin(in), end;
  for (; begin != end && static_cast<long>(text.size()) <= kMaxPuzzleFileBytes; ++begin) text += *begin;
  return text;
}

// Only a file in the native puzzle format has grid lines whose leading blank the loader skips.
void addTextProblems(const std::string& path, const Puzzle& puzzle, std::vector<CheckProblem>& problems) {
  const std::string text = rawText(path);
  const LoadResult parsed = parsePuzzle(text);
  if (!std::holds_alternative<Puzzle>(parsed) || !(std::get<Puzzle>(parsed) == puzzle)) return;
  for (int line : gridLinesStartingWithBlank(text)) {
    std::vector<int> cells;
    for (int column = 0; column < kSide; ++column) cells.push_back(cellIndex(column, line - 1));
    problems.push_back({"leading-blank",
                        "warning",
                        "grid line " + std::to_string(line) +
                            " starts with a blank, which is skipped: every cage number of row " + std::to_string(line) +
                            " is read one place further along",
                        cells,
                        {}});
  }
}

std::string verdictOf(const SearchResult& result) {
  if (result.end != SearchEnd::Complete) return result.count >= 2 ? "multiple" : "gave-up";
  if (result.count == 0) return "none";
  return result.count == 1 ? "unique" : "multiple";
}

std::string gridRow(const SolvedGrid& grid, int row) {
  std::string text;
  for (int column = 0; column < kSide; ++column) text += static_cast<char>('0' + grid[cellIndex(column, row)]);
  return text;
}

std::string readingOrder(const SolvedGrid& grid) {
  std::string text;
  for (int row = 0; row < kSide; ++row) text += gridRow(grid, row);
  return text;
}

std::vector<int> differingCells(const SolvedGrid& a, const SolvedGrid& b) {
  std::vector<int> cells;
  for (int row = 0; row < kSide; ++row)
    for (int column = 0; column < kSide; ++column)
      if (a[cellIndex(column, row)] != b[cellIndex(column, row)]) cells.push_back(cellIndex(column, row));
  return cells;
}

std::string formatSeconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", seconds);
  return text;
}

std::string formatMilliseconds(double ms) {
  char text[32];
  std::snprintf(text, sizeof text, ms < 10 ? "%.2f" : "%.0f", ms);
  return text;
}

}  // namespace

CheckReport checkPuzzleFile(const std::string& path, std::optional<double> timeoutSeconds) {
  PuzzleArgumentResult loaded = readPuzzleArgument(path);
  if (const auto* error = std::get_if<PuzzleArgumentError>(&loaded)) return loadErrorReport(path, error->message);
  CheckReport report = checkPuzzle(path, std::get<Puzzle>(loaded), timeoutSeconds);
  addTextProblems(path, std::get<Puzzle>(loaded), report.problems);
  return report;
}

CheckReport loadErrorReport(const std::string& name, const std::string& message) {
  CheckReport report;
  report.file = name;
  report.verdict = "load-error";
  report.problems.push_back({"load-error", "error", message, {}, {}});
  return report;
}

CheckReport checkPuzzle(const std::string& name, const Puzzle& puzzle, std::optional<double> timeoutSeconds) {
  CheckReport report;
  report.file = name;
  report.timeoutSeconds = timeoutSeconds.value_or(0);
  for (const LayoutProblem& problem : checkLayout(puzzle))
    report.problems.push_back({layoutKind(problem.issue), isLayoutError(problem.issue) ? "error" : "note",
                               layoutMessage(problem), problem.cells, problem.cages});

  SearchLimits limits;
  const auto start = std::chrono::steady_clock::now();
  if (timeoutSeconds) {
    // A timeout beyond any search (or "inf") must not overflow the clock's integer ticks.
    const double seconds = std::min(*timeoutSeconds, kLongestTimeoutSeconds);
    limits.deadline =
        start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
  }
  const SearchResult result = searchSolutions(puzzle, limits);
  report.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  report.nodes = result.nodes;
  report.verdict = verdictOf(result);
  for (int k = 0; k < result.count && k < 2; ++k)
    report.solutions.push_back(result.solutions[static_cast<std::size_t>(k)]);
  return report;
}

bool isGood(const CheckReport& report) {
  if (report.verdict != "unique") return false;
  for (const CheckProblem& problem : report.problems)
    if (problem.level == "error") return false;
  return true;
}

std::string reportForPeople(const CheckReport& report) {
  std::string text = report.file + "\n";
  if (report.verdict == "load-error") return text + "  cannot load: " + report.problems.front().message + "\n";
  for (const CheckProblem& problem : report.problems) text += "  " + problem.level + ": " + problem.message + "\n";
  if (report.verdict == "gave-up") return text + "  gave up after " + formatSeconds(report.timeoutSeconds) + " s\n";
  if (report.verdict == "none") text += "  no solution\n";
  if (report.verdict == "unique") {
    text += "  unique solution\n";
    for (int row = 0; row < kSide; ++row) text += "    " + gridRow(report.solutions[0], row) + "\n";
  }
  if (report.verdict == "multiple") {
    text += "  more than one solution; two of them:\n";
    for (int row = 0; row < kSide; ++row)
      text += "    " + gridRow(report.solutions[0], row) + "   " + gridRow(report.solutions[1], row) + "\n";
    const std::vector<int> cells = differingCells(report.solutions[0], report.solutions[1]);
    text += "  they differ in " + plural(cells.size(), "cell") + ": " + cellList(cells) + "\n";
  }
  return text + "  search: " + formatMilliseconds(report.milliseconds) + " ms, " + std::to_string(report.nodes) +
         (report.nodes == 1 ? " guess" : " guesses") + "\n";
}

nlohmann::json reportAsJson(const CheckReport& report) {
  nlohmann::json problems = nlohmann::json::array();
  for (const CheckProblem& problem : report.problems) {
    nlohmann::json cells = nlohmann::json::array();
    for (int cell : problem.cells) cells.push_back(cellName(cell));
    problems.push_back({{"kind", problem.kind},
                        {"level", problem.level},
                        {"message", problem.message},
                        {"cells", cells},
                        {"cages", problem.cages}});
  }
  nlohmann::json solutions = nlohmann::json::array();
  for (const SolvedGrid& grid : report.solutions) solutions.push_back(readingOrder(grid));
  nlohmann::json line = {{"file", report.file},  {"verdict", report.verdict}, {"solutions", solutions},
                         {"problems", problems}, {"ms", report.milliseconds}, {"nodes", report.nodes}};
  return line;
}

std::string reportAsJsonLine(const CheckReport& report) { return reportAsJson(report).dump() + "\n"; }

int runCheckCommand(int argc, const char* const* argv) {
  CLI::App app{"Checks puzzle files: layout problems, and whether the puzzle has no, one or several solutions.",
               "killer-sudoku check"};
  std::vector<std::string> files;
  bool json = false;
  std::optional<double> timeout;
  app.add_option("PUZZLE", files, "Puzzle files to check")->required();
  app.add_flag("--json", json, "One JSON object per file and line");
  app.add_option("--timeout", timeout, "Give up a search after this many seconds")
      ->check(CLI::PositiveNumber)
      ->type_name("SECONDS");
  if (const std::optional<int> status = parseSubCommandLine(app, argc, argv)) return *status;
  if (timeout && !(*timeout > 0)) {  // the range check lets "nan" through
    std::fprintf(stderr, "killer-sudoku check: --timeout: %s is not a number of seconds above 0 (see --help)\n",
                 std::to_string(*timeout).c_str());
    return kUsageError;
  }
  int status = kGood;
  std::size_t written = 0;
  const auto say = [&](const CheckReport& report) {
    if (json)
      standardOutput().write(reportAsJsonLine(report));
    else
      standardOutput().write((written > 0 ? "\n" : "") + reportForPeople(report));
    ++written;
    if (!isGood(report)) status = kNotGood;
  };
  for (const std::string& file : files) {
    if (file != "-") {
      say(checkPuzzleFile(file, timeout));
      continue;
    }
    // Standard input may carry many puzzles (generate --json); each is checked under its own name.
    Result<std::vector<NamedPuzzle>> piped = readStandardInputPuzzles();
    if (!piped) {
      say(loadErrorReport(file, piped.error()));
      continue;
    }
    for (const NamedPuzzle& named : piped.value()) {
      writeWarnings(named.name, named.warnings);
      say(checkPuzzle(named.name, named.puzzle, timeout));
    }
  }
  return standardOutput().exitStatus(status);
}

}  // namespace ks
