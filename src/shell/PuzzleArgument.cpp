/*
 * Wraps the puzzle loader for command-line use, turning its failure codes into one-line messages
 * and passing a loaded puzzle on.
 */
#include "shell/PuzzleArgument.h"

namespace ks {

std::string loadFailureMessage(LoadFailure failure, const std::string& name) {
  switch (failure) {
    case LoadFailure::MissingFile: return "I can't find a file called " + name;
    case LoadFailure::BadFileName: return "bad filename";
    case LoadFailure::InvalidFile: return "invalid file";
  }
  return "invalid file";
}

PuzzleArgumentResult readPuzzleArgument(const std::string& path) {
  const LoadResult loaded = loadPuzzle(path);
  // Failures leave here, so the std::get below finds a Puzzle and does not throw.
  if (std::optional<LoadFailure> failure = failureOf(loaded)) {
    return PuzzleArgumentError{loadFailureMessage(*failure, path)};
  }
  return std::get<Puzzle>(loaded);
}

}  // namespace ks
