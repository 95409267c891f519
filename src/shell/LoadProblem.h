#pragma once
// What went wrong with a puzzle named on a command line, in words: the prompt's three loading messages are
// fixed, but a tool's user is told whether the name is a directory, a pipe, a device, or not readable, and
// that a text matching no format is no puzzle of any format.

#include <string>

#include "shell/PuzzleLoader.h"

namespace ks {

// The reason a file could not be read as a puzzle, for a tool's message (the name shown escaped).
std::string loadProblemWords(const std::string& path, LoadFailure failure);

// For a text that is no complete PuzzleFile and has the look of no other format.
inline constexpr const char* kMatchesNoFormat =
    "the text matches no puzzle format (and is no complete PuzzleFile: nine grid lines, then one sum line per "
    "cage); 'killer-sudoku formats' lists the formats";

}  // namespace ks
