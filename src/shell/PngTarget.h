#pragma once

#include <optional>
#include <string>

namespace ks {

// Tries the --png FILE when the program starts, so that a path that cannot be written fails before any solve
// instead of after a whole session: refuses the puzzle file named on the command line (the picture would
// replace the puzzle), then creates the file or opens it for writing, without changing what it holds. The
// one-line reason when the file cannot be used.
std::optional<std::string> claimPngFile(const std::string& pngPath, const std::optional<std::string>& puzzlePath);

}  // namespace ks
