#include "tools/check/CheckCommand.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "core/JsonText.h"
#include "formats/FormatText.h"
#include "formats/PuzzleImport.h"
#include "formats/PuzzleTextCheck.h"
#include "io/Output.h"
#include "io/PuzzleArgument.h"
#include "io/PuzzleLoader.h"
#include "search/LayoutCheck.h"
#include "tools/OptionValues.h"
#include "tools/SubCommandLine.h"
#include "tools/check/NoSolutionReason.h"

namespace ks {

namespace {

constexpr int kGood = 0;
constexpr int kNotGood = 1;
constexpr double kLongestTimeoutSeconds = 1e9;  // some 30 years

std::string nameOfCell(int cell) {
  return "r" + std::to_string(cell % kSide + 1) + "c" + std::to_string(cell / kSide + 1);
}

std::string cellList(const std::vector<int>& cells) {
  std::string text;
  for (int cell : cells) text += (text.empty() ? "" : " ") + nameOfCell(cell);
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

// Whole rows by number ("rows 1 to 8", "row 3"), the cells of the other rows by name, in reading order.
std::string cellsByRow(const std::vector<int>& cells) {
  std::array<int, kSide> inRow{};
  for (int cell : cells) ++inRow[static_cast<std::size_t>(cell % kSide)];
  std::vector<std::string> parts;
  for (int row = 0; row < kSide;) {
    if (inRow[static_cast<std::size_t>(row)] != kSide) {
      for (int cell : cells)
        if (cell % kSide == row) parts.push_back(nameOfCell(cell));
      ++row;
      continue;
    }
    int last = row;
    while (last + 1 < kSide && inRow[static_cast<std::size_t>(last + 1)] == kSide) ++last;
    parts.push_back(last == row ? "row " + std::to_string(row + 1)
                                : "rows " + std::to_string(row + 1) + " to " + std::to_string(last + 1));
    row = last + 1;
  }
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : " ") + part;
  return text;
}

std::string layoutMessage(const LayoutProblem& problem, const ImportedPuzzle& imported) {
  const std::string cage = problem.cages.empty() ? "" : cageName(imported, problem.cages.front());
  switch (problem.issue) {
    case LayoutIssue::CellsInNoCage:
      return plural(problem.cells.size(), "cell") +
             " in no cage (allowed: plain sudoku cells): " + cellsByRow(problem.cells);
    case LayoutIssue::NotConnected:
      return cage + " is not orthogonally connected (" + std::to_string(problem.parts) +
             " separate parts): " + cellList(problem.cells);
    case LayoutIssue::TooManyCells:
      return cage + " has " + std::to_string(problem.cells.size()) +
             " cells; distinct digits fill at most 9: " + cellList(problem.cells);
    case LayoutIssue::ImpossibleSum:
      if (problem.cells.size() == 1)
        return cage + " has sum " + std::to_string(problem.sum) +
               ", but one cell holds a digit from 1 to 9: " + cellList(problem.cells);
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

// Only a file in the native puzzle format has grid lines whose leading blank the loader skips.
void addTextProblems(std::string_view text, const Puzzle& puzzle, std::vector<CheckProblem>& problems) {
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
  CheckReport report;
  report.file = path;
  report.timeoutSeconds = timeoutSeconds.value_or(0);
  // Read once: the import and the text's own check see the same bytes, also from standard input.
  auto text = readPuzzleText(path);
  if (const auto* error = std::get_if<PuzzleArgumentError>(&text)) {
    report.verdict = "load-error";
    report.problems.push_back({"load-error", "error", error->message, {}, {}});
    return report;
  }
  const ImportResult result = importPuzzleText(std::get<std::string>(text));
  if (const auto* error = std::get_if<FormatError>(&result)) {
    report.verdict = "load-error";
    report.problems.push_back({"load-error", "error", error->message, {}, {}});
    return report;
  }
  const ImportedPuzzle& imported = std::get<ImportedPuzzle>(result);
  const Puzzle& puzzle = imported.puzzle;
  // What the import left out is part of the verdict: it is read against the puzzle actually checked.
  for (const std::string& warning : imported.warnings)
    report.problems.push_back({"import", "warning", warning, {}, {}});
  for (const LayoutProblem& problem : checkLayout(puzzle))
    report.problems.push_back({layoutKind(problem.issue), isLayoutError(problem.issue) ? "error" : "note",
                               layoutMessage(problem, imported), problem.cells, problem.cages});
  addTextProblems(std::get<std::string>(text), puzzle, report.problems);

  SearchLimits limits;
  const auto start = std::chrono::steady_clock::now();
  if (timeoutSeconds) {
    // A timeout beyond any search (or "inf") must not overflow the clock's integer ticks.
    const double seconds = std::min(*timeoutSeconds, kLongestTimeoutSeconds);
    limits.deadline =
        start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
  }
  const SearchResult found = searchSolutions(puzzle, limits);
  report.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  report.nodes = found.nodes;
  report.verdict = verdictOf(found);
  for (int k = 0; k < found.count && k < 2; ++k)
    report.solutions.push_back(found.solutions[static_cast<std::size_t>(k)]);
  if (report.verdict == "none") report.whyNone = whyNoSolution(puzzle);
  return report;
}

bool isGood(const CheckReport& report) {
  if (report.verdict != "unique") return false;
  for (const CheckProblem& problem : report.problems)
    if (problem.level == "error") return false;
  return true;
}

std::string reportForPeople(const CheckReport& report) {
  // Names and messages may quote the input: shown escaped, no byte of them reaches the terminal as a control.
  std::string text = printable(report.file) + "\n";
  if (report.verdict == "load-error")
    return text + "  cannot load: " + printable(report.problems.front().message) + "\n";
  for (const CheckProblem& problem : report.problems)
    text += "  " + problem.level + ": " + printable(problem.message) + "\n";
  if (report.verdict == "gave-up") return text + "  gave up after " + formatSeconds(report.timeoutSeconds) + " s\n";
  if (report.verdict == "none") {
    text += "  no solution\n";
    if (!report.whyNone.empty()) text += "  why: " + printable(report.whyNone) + "\n";
  }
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

std::string reportAsJsonLine(const CheckReport& report) {
  nlohmann::json problems = nlohmann::json::array();
  for (const CheckProblem& problem : report.problems) {
    nlohmann::json cells = nlohmann::json::array();
    for (int cell : problem.cells) cells.push_back(nameOfCell(cell));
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
  if (!report.whyNone.empty()) line["why"] = report.whyNone;
  return jsonText(line) + "\n";
}

std::optional<int> parseCheckOptions(int argc, const char* const* argv, CheckOptions& options) {
  CLI::App app{"Checks puzzle files: layout problems, and whether the puzzle has no, one or several solutions.",
               "killer-sudoku check"};
  std::string timeoutText;
  app.add_option("PUZZLE", options.files, "Puzzle files to check (- for standard input)")->required();
  app.add_flag("--json", options.json, "One JSON object per file and line");
  app.add_option("--timeout", timeoutText, "Give up a search after this many seconds")
      ->check(CLI::Validator([](std::string& value) { return secondsProblem(value); }, ""))
      ->type_name("SECONDS");
  if (const std::optional<int> status = parseSubCommandLine(app, argc, argv)) return status;
  if (!timeoutText.empty()) options.timeoutSeconds = readSeconds(timeoutText);
  return std::nullopt;
}

int runCheckCommand(int argc, const char* const* argv) {
  CheckOptions options;
  if (const std::optional<int> status = parseCheckOptions(argc, argv, options)) return *status;
  int status = kGood;
  for (std::size_t k = 0; k < options.files.size(); ++k) {
    const CheckReport report = checkPuzzleFile(options.files[k], options.timeoutSeconds);
    if (options.json)
      standardOutput().write(reportAsJsonLine(report));
    else
      standardOutput().write((k > 0 ? "\n" : "") + reportForPeople(report));
    if (!isGood(report)) status = kNotGood;
  }
  return standardOutput().exitStatus(status);
}

}  // namespace ks
