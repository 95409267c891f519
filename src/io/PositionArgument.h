#pragma once
// A user's position named on a command line: the PUZZLE and the --progress on it. The progress comes from its
// own file when one is named, else from the puzzle's own f-puzzles grid (which carries both), else it is empty.

#include <string>

#include "core/Puzzle.h"
#include "core/Result.h"
#include "core/UserProgress.h"

namespace ks {

struct UserPosition {
  Puzzle puzzle;
  Progress progress;
};

// `progressPath` empty: no --progress. The error names the file it is about: "PATH: what is wrong".
Result<UserPosition> readPositionArguments(const std::string& puzzlePath, const std::string& progressPath);

}  // namespace ks
