/*
 * Parses text or loads a file, then hands either result to one shared step that touches the state
 * only on success.
 */
#include "support/LoadInto.h"

#include "io/PuzzleLoader.h"

namespace ks::test {

namespace {

// An empty optional means success.
std::optional<LoadFailure> intoState(const LoadResult& result, SolverState& state) {
  if (!result.ok()) return result.error();
  setPuzzle(state, result.value());
  return std::nullopt;
}

}  // namespace

std::optional<LoadFailure> parseInto(std::string_view content, SolverState& state) {
  return intoState(parsePuzzle(content), state);
}

std::optional<LoadFailure> loadInto(const std::string& fileName, SolverState& state) {
  return intoState(loadPuzzle(fileName), state);
}

}  // namespace ks::test
