#pragma once
// Puzzles put into a state through the program's own reader and loader.

#include <optional>
#include <string>
#include <string_view>

#include "core/SolverState.h"
#include "formats/PuzzleFileReader.h"

namespace ks::test {

// The loader's result put into a state with setPuzzle; the failure, if any, leaves the state as it was.
std::optional<LoadFailure> parseInto(std::string_view content, SolverState& state);
std::optional<LoadFailure> loadInto(const std::string& fileName, SolverState& state);

}  // namespace ks::test
