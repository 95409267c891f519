#pragma once
// A check report as one JSON object on one line, the same fields as the text.

#include <string>

#include <nlohmann/json.hpp>

#include "tools/check/CheckReport.h"

namespace ks {

nlohmann::json reportAsJson(const CheckReport& report);
std::string reportAsJsonLine(const CheckReport& report);

}  // namespace ks
