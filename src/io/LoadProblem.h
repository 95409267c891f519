#pragma once
// What went wrong with a puzzle named on a command line, in words: the prompt's three loading messages are
// fixed, but a tool's user is told whether the name is a directory, a pipe, a device, or not readable, and
// no longer just "bad filename".

#include <string>

#include "io/PuzzleLoader.h"

namespace ks {

// The reason a file could not be read as a puzzle, for a tool's message (the name shown escaped).
std::string loadProblemWords(const std::string& path, LoadFailure failure);

}  // namespace ks
