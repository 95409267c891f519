#pragma once
// The explanation of a solve as JSON Lines for tools: one object per record, then one summary object. Fields
// keep the order they are written in, so a record reads solve, pass, technique, ... as the README lists them.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "explain/SolveExplanation.h"

namespace ks {

// The digits of a mask, 1..9 ascending; cells by name in reading order. Every JSON that lists them uses these.
nlohmann::ordered_json digitArray(DigitMask digits);
nlohmann::ordered_json cellArray(const std::vector<std::uint8_t>& cells);

nlohmann::ordered_json recordJson(int solve, const DeductionRecord& record);

// With a query, only the records that changed that cell or digit are written; the summary always is.
std::string explanationJsonLines(const SolveExplanation& explanation, const std::optional<CellQuery>& why);

}  // namespace ks
