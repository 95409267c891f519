#pragma once
// A check report as one JSON object on one line, the same fields as the text.

#include <string>

#include "tools/check/CheckReport.h"

namespace ks {

std::string reportAsJsonLine(const CheckReport& report);

}  // namespace ks
