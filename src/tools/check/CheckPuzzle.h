#pragma once
// Examining one puzzle file for `check`: loaded (any format), its layout looked over, its raw text looked at
// where that can show more, and its solutions searched within the timeout.

#include <optional>
#include <string>
#include <string_view>

#include "core/Puzzle.h"
#include "formats/ImportRules.h"
#include "tools/check/CheckReport.h"

namespace ks {

// The timeout (seconds) bounds the search.
CheckReport checkPuzzleFile(const std::string& path, std::optional<double> timeoutSeconds);

// One puzzle text in any format (what a file or standard input held), reported under `name`.
CheckReport checkPuzzleText(const std::string& name, std::string_view text, std::optional<double> timeoutSeconds);

// A puzzle already imported (one of a stream of them), reported under `name`.
CheckReport checkPuzzle(const std::string& name, const ImportedPuzzle& imported, std::optional<double> timeoutSeconds);

// The report of a puzzle that did not load.
CheckReport loadErrorReport(const std::string& name, const std::string& message);

}  // namespace ks
