/*
 * Builds the text from top to bottom: name, problems, verdict, search figures. Load errors and
 * searches that gave up return early, so they show no grid and no search line. The other verdicts
 * rely on the report holding as many solutions as they print.
 */
#include "tools/check/CheckText.h"

#include <cstdio>

#include "formats/FormatText.h"
#include "tools/check/CheckWords.h"

namespace ks {

namespace {

std::string formatSeconds(double seconds) {
  char text[32];
  // %g drops trailing zeros: 30 gives "30" and 0.5 gives "0.5".
  std::snprintf(text, sizeof text, "%g", seconds);
  return text;
}

std::string formatMilliseconds(double ms) {
  char text[32];
  // Short times keep two decimals, longer ones none: 3.14159 becomes "3.14" and 25.7 becomes "26".
  std::snprintf(text, sizeof text, ms < 10 ? "%.2f" : "%.0f", ms);
  return text;
}

}  // namespace

std::string reportForPeople(const CheckReport& report) {
  // Names and messages may quote the input: shown escaped, no byte of them reaches the terminal as a control.
  std::string text = printable(report.file) + "\n";
  // A report with this verdict must hold at least one problem, because front() is read without a
  // test; loadErrorReport adds it.
  if (report.verdict == CheckVerdict::LoadError)
    return text + "  cannot load: " + printable(report.problems.front().message) + "\n";
  for (const CheckProblem& problem : report.problems)
    text += "  " + std::string(levelWord(problem.level)) + ": " + printable(problem.message) + "\n";
  if (report.verdict == CheckVerdict::GaveUp)
    return text + "  gave up after " + formatSeconds(report.timeoutSeconds) + " s\n";
  if (report.verdict == CheckVerdict::None) {
    text += "  no solution\n";
    if (!report.whyNone.empty()) text += "  why: " + printable(report.whyNone) + "\n";
  }
  if (report.verdict == CheckVerdict::Unique) {
    text += "  unique solution\n";
    for (int row = 0; row < kSide; ++row) text += "    " + gridRow(report.solutions[0], row) + "\n";
  }
  if (report.verdict == CheckVerdict::Multiple) {
    text += "  more than one solution; two of them:\n";
    for (int row = 0; row < kSide; ++row)
      text += "    " + gridRow(report.solutions[0], row) + "   " + gridRow(report.solutions[1], row) + "\n";
    // Compares the same two grids as printed above, so the cells listed can be found in those
    // rows.
    const std::vector<int> cells = differingCells(report.solutions[0], report.solutions[1]);
    text += "  they differ in " + plural(cells.size(), "cell") + ": " + cellList(cells) + "\n";
  }
  return text + "  search: " + formatMilliseconds(report.milliseconds) + " ms, " + std::to_string(report.nodes) +
         (report.nodes == 1 ? " guess" : " guesses") + "\n";
}

}  // namespace ks
