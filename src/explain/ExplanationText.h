#pragma once
// The explanation of a solve as text for people: a heading, one line per record, then the summary.

#include <optional>
#include <string>

#include "explain/SolveExplanation.h"

namespace ks {

// One record, e.g. "pass 2  naked pair 3,7 in row 4 (r4c2 r4c6): r4c1 -37  r4c9 -3".
std::string recordText(const DeductionRecord& record);
// The same without its pass: what a hint shows of its one step.
std::string deductionText(const DeductionRecord& record);

// With a query, only the records that changed that cell or digit are listed.
std::string explanationText(const SolveExplanation& explanation, const std::optional<CellQuery>& why);

}  // namespace ks
