#pragma once
// A puzzle named on the command line of a sub-command (or the interactive program): read, recognised and
// turned into a Puzzle, or the one-line reason it cannot be.

#include <string>
#include <variant>

#include "core/Puzzle.h"
#include "shell/PuzzleLoader.h"

namespace ks {

struct PuzzleArgumentError {
  std::string message;  // in the program's own words, e.g. "I can't find a file called x.txt"
};

using PuzzleArgumentResult = std::variant<Puzzle, PuzzleArgumentError>;

PuzzleArgumentResult readPuzzleArgument(const std::string& path);

// The program's message for a loading failure, on one line.
std::string loadFailureMessage(LoadFailure failure, const std::string& name);

}  // namespace ks
