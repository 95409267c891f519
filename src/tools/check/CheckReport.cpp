/*
 * Decides whether a report passes and lists where two solutions differ. Warnings and notes do not
 * count against a report.
 */
#include "tools/check/CheckReport.h"

#include <algorithm>

#include "core/Cell.h"

namespace ks {

bool isGood(const CheckReport& report) {
  return report.verdict == CheckVerdict::Unique &&
         std::none_of(report.problems.begin(), report.problems.end(),
                      [](const CheckProblem& problem) { return problem.level == ProblemLevel::Error; });
}

std::vector<int> differingCells(const SolvedGrid& a, const SolvedGrid& b) {
  std::vector<int> cells;
  for (int reading = 0; reading < kCells; ++reading) {
    // Walking by reading index gives reading order whatever order the cell numbers themselves
    // follow.
    const int cell = Cell::fromReadingIndex(reading).index();
    if (a[cell] != b[cell]) cells.push_back(cell);
  }
  return cells;
}

}  // namespace ks
