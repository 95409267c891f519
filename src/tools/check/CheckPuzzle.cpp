/*
 * Builds the report for one puzzle in stages: a path is read to text, the text is imported, and
 * the imported puzzle goes through the layout check and then the solution search. A failure in the
 * first two stages gives a load-error report instead. Layout errors do not stop the search, so one
 * report can hold both errors and solutions. When the search proves that there is no solution,
 * whyNoSolution is asked for an explanation.
 */
#include "tools/check/CheckPuzzle.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "core/Cell.h"
#include "formats/PuzzleImport.h"
#include "formats/PuzzleTextCheck.h"
#include "io/PuzzleArgument.h"
#include "io/PuzzleLoader.h"
#include "search/LayoutCheck.h"
#include "tools/check/CheckWords.h"
#include "tools/check/NoSolutionReason.h"

namespace ks {

namespace {

// As nanoseconds this is 1e18, below the roughly 9.2e18 that a signed 64-bit tick count can hold,
// with room left for adding the start time.
constexpr double kLongestTimeoutSeconds = 1e9;  // some 30 years

std::string numberList(const std::vector<int>& numbers) {
  std::string text;
  for (int number : numbers) text += (text.empty() ? "" : ", ") + std::to_string(number);
  return text;
}

// "45" when nine cells leave one total, else "3 to 24".
std::string sumRange(int least, int most) {
  return least == most ? std::to_string(least) : std::to_string(least) + " to " + std::to_string(most);
}

// Whole rows by number ("rows 1 to 8", "row 3"), the cells of the other rows by name, in reading order.
std::string cellsByRow(const std::vector<int>& cells) {
  // A row counts as whole when its tally reaches kSide, which relies on no cell being listed
  // twice. Rows 1 to 3 whole and one cell in row 5 give "rows 1 to 3" followed by that cell's
  // name.
  std::array<int, kSide> inRow{};
  for (int cell : cells) ++inRow[static_cast<std::size_t>(Cell::fromIndex(cell).row)];
  std::vector<std::string> parts;
  for (int row = 0; row < kSide;) {
    if (inRow[static_cast<std::size_t>(row)] != kSide) {
      // Within a row the names keep the order of the list, so reading order there depends on the
      // list having it already. A row with no listed cell adds nothing.
      for (int cell : cells)
        if (Cell::fromIndex(cell).row == row) parts.push_back(Cell::fromIndex(cell).name());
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

// Cages are named as the user's text names them (ImportedPuzzle::cageNames), not by the import's numbers.
std::string layoutMessage(const LayoutProblem& problem, const ImportedPuzzle& imported) {
  // front() on an empty vector is undefined, hence the test. The cases for cells in no cage,
  // unused numbers and the total do not use this name.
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
      // Nine rows that add up to 45 each make 405. A total of 400 gives -5 here and reads "5 less
      // than 405".
      const int off = problem.total - 405;
      return "the cage sums add up to " + std::to_string(problem.total) + ", " + std::to_string(off > 0 ? off : -off) +
             (off > 0 ? " more" : " less") + " than 405";
    }
  }
  return {};
}

// There is no default label, so a compiler's switch warning can point out an issue that was added
// without a kind.
ProblemKind problemKindOf(LayoutIssue issue) {
  switch (issue) {
    case LayoutIssue::CellsInNoCage: return ProblemKind::CellsInNoCage;
    case LayoutIssue::NotConnected: return ProblemKind::NotConnected;
    case LayoutIssue::TooManyCells: return ProblemKind::TooManyCells;
    case LayoutIssue::ImpossibleSum: return ProblemKind::ImpossibleSum;
    case LayoutIssue::NumberWithoutCell: return ProblemKind::CageNumberWithoutCell;
    case LayoutIssue::TotalNot405: return ProblemKind::TotalNot405;
  }
  return ProblemKind::LoadError;
}

// Only a file in the native puzzle format has grid lines whose leading blank the loader skips.
void addTextProblems(std::string_view text, const Puzzle& puzzle, std::vector<CheckProblem>& problems) {
  // The text is parsed again as the native format. If that fails, or gives another puzzle than the
  // one imported, the text was read by other rules and a warning about blanks would mislead.
  const LoadResult parsed = parsePuzzle(text);
  if (!parsed.ok() || !(parsed.value() == puzzle)) return;
  for (int line : gridLinesStartingWithBlank(text)) {
    std::vector<int> cells;
    for (int column = 0; column < kSide; ++column) cells.push_back(cellIndex(column, line - 1));
    problems.push_back({ProblemKind::LeadingBlank,
                        ProblemLevel::Warning,
                        "grid line " + std::to_string(line) +
                            " starts with a blank, which is skipped: every cage number of row " + std::to_string(line) +
                            " is read one place further along",
                        cells,
                        {}});
  }
}

// Two solutions settle the matter even when the search was cut short. One solution from an
// unfinished search does not, since a second might still turn up, so that counts as giving up.
CheckVerdict verdictOf(const SearchResult& result) {
  if (result.end != SearchEnd::Complete) return result.count >= 2 ? CheckVerdict::Multiple : CheckVerdict::GaveUp;
  if (result.count == 0) return CheckVerdict::None;
  return result.count == 1 ? CheckVerdict::Unique : CheckVerdict::Multiple;
}

}  // namespace

CheckReport checkPuzzleFile(const std::string& path, std::optional<double> timeoutSeconds) {
  // Read once: the import and the text's own check see the same bytes.
  Result<std::string> text = readPuzzleText(path);
  if (!text.ok()) return loadErrorReport(path, text.error());
  return checkPuzzleText(path, text.value(), timeoutSeconds);
}

CheckReport checkPuzzleText(const std::string& name, std::string_view text, std::optional<double> timeoutSeconds) {
  const ImportResult result = importPuzzleText(text);
  if (!result.ok()) return loadErrorReport(name, result.error());
  const ImportedPuzzle& imported = result.value();
  // The layout check and the search are finished before the text is looked at, so a warning about
  // blanks cannot change the verdict.
  CheckReport report = checkPuzzle(name, imported, timeoutSeconds);
  // The search adds no problems: the raw text's come after the layout's, as they always did.
  addTextProblems(text, imported.puzzle, report.problems);
  return report;
}

CheckReport loadErrorReport(const std::string& name, const std::string& message) {
  CheckReport report;
  report.file = name;
  report.verdict = CheckVerdict::LoadError;
  report.problems.push_back({ProblemKind::LoadError, ProblemLevel::Error, message, {}, {}});
  return report;
}

CheckReport checkPuzzle(const std::string& name, const ImportedPuzzle& imported, std::optional<double> timeoutSeconds) {
  CheckReport report;
  report.file = name;
  report.timeoutSeconds = timeoutSeconds.value_or(0);
  const Puzzle& puzzle = imported.puzzle;
  // What the import left out is part of the verdict: it is read against the puzzle actually checked.
  for (const std::string& warning : imported.warnings)
    report.problems.push_back({ProblemKind::Import, ProblemLevel::Warning, warning, {}, {}});
  // Issues that isLayoutError does not count as errors become notes, and notes do not make the
  // puzzle fail in isGood.
  for (const LayoutProblem& problem : checkLayout(puzzle))
    report.problems.push_back({problemKindOf(problem.issue),
                               isLayoutError(problem.issue) ? ProblemLevel::Error : ProblemLevel::Note,
                               layoutMessage(problem, imported), problem.cells, problem.cages});

  SearchLimits limits;
  // Taken after the layout check, so the reported time leaves that out; the deadline is measured
  // from the same moment.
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
  // Multiple is given only for a count of at least 2, so both grids are present then, and
  // reportForPeople indexes them without a test. A report that gave up can hold one solution or
  // none.
  for (int k = 0; k < found.count && k < 2; ++k)
    report.solutions.push_back(found.solutions[static_cast<std::size_t>(k)]);
  // Asked only after a complete search found nothing; an unfinished search proves no absence.
  if (report.verdict == CheckVerdict::None) report.whyNone = whyNoSolution(puzzle);
  return report;
}

}  // namespace ks
