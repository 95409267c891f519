#pragma once
// The fixed words of a check report that both renderers print: verdicts, levels and kinds for programs, and the
// names of cells and solution rows.

#include <string>
#include <string_view>
#include <vector>

#include "tools/check/CheckReport.h"

namespace ks {

std::string_view verdictWord(CheckVerdict verdict);  // "unique", "none", "multiple", "gave-up", "load-error"
std::string_view levelWord(ProblemLevel level);      // "error", "warning", "note"
std::string_view kindWord(ProblemKind kind);         // e.g. "not-connected"

// Cells as users read them, "r1c1 r1c2"; counts with their noun, "1 cell", "3 cells".
std::string cellList(const std::vector<int>& cells);
std::string plural(std::size_t count, const std::string& word);

// One row of a solution, nine digits; the whole grid in reading order, 81 digits.
std::string gridRow(const SolvedGrid& grid, int row);
std::string readingOrder(const SolvedGrid& grid);

}  // namespace ks
