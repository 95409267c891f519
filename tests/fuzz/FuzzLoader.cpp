// The input bytes are a puzzle file. The loader alone, kept fast: the in-memory parse must keep every promise
// of its result, and the same content read from a file (one input in eight) must give the same verdict and the same
// puzzle. Solving and drawing what loads, and the tables worked out for a loaded puzzle, are the command-loop target's
// part.
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzPath.h"

namespace {

// Writing and reading a file costs several times the parse itself, and the file path differs from the
// in-memory one only in how the bytes arrive; one input in eight (always the same ones, so that a saved input
// replays the same way) takes it.
bool takesFilePath(std::string_view input) {
  std::uint32_t h = 2166136261u;  // FNV-1a
  for (char ch : input) h = (h ^ static_cast<unsigned char>(ch)) * 16777619u;
  return h % 8 == 0;
}

}  // namespace

KS_FUZZ_TARGET("loader") {
  const ks::LoadResult parsed = ks::parsePuzzle(input);
  ks::fuzz::checkLoaded(parsed);
  if (!takesFilePath(input) || !ks::fuzz::writeScratch(input))
    return;  // no scratch space: the in-memory path is the part that matters
  ks::fuzz::require(ks::loadPuzzle(ks::fuzz::scratchFile()) == parsed, "loadPuzzle and parsePuzzle disagree");
}
