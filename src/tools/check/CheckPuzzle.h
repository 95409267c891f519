#pragma once
// Examining one puzzle file for `check`: loaded (any format), its layout looked over, its raw text looked at
// where that can show more, and its solutions searched within the timeout.

#include <optional>
#include <string>

#include "tools/check/CheckReport.h"

namespace ks {

// The timeout (seconds) bounds the search.
CheckReport checkPuzzleFile(const std::string& path, std::optional<double> timeoutSeconds);

}  // namespace ks
