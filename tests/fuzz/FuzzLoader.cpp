// libFuzzer target: the input bytes are a puzzle file. Whatever the loader accepts, the program goes on to
// solve and draw, so every accepted input is taken the whole way the program takes it; a file that loads must
// never lead the solver or the drawing into undefined behaviour, a hang or a broken state.
//
// The same path is replayed on the seed corpus and the saved fault inputs by tests/shell/FuzzRegressionTest.cpp;
// both take it from FuzzPath.h, so that a saved input runs exactly what found it.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/FuzzPath.h"
#include "shell/PuzzleLoader.h"

namespace {

// One scratch file per fuzzing process, so that parallel jobs never share one; under TMPDIR so that the
// fuzz script can put it into its own scratch directory and remove it with the rest.
const std::string& scratchFile() {
  static const std::string name = [] {
    const char* dir = std::getenv("TMPDIR");
    return std::string(dir != nullptr && *dir != '\0' ? dir : "/tmp") + "/ks-fuzz-" + std::to_string(::getpid()) +
           ".txt";
  }();
  static const bool removedAtExit = std::atexit([] { std::remove(name.c_str()); }) == 0;
  (void)removedAtExit;
  return name;
}

// The file path must see the same puzzle as the in-memory one: same verdict, same puzzle data.
void checkFileLoadAgrees(std::string_view content, const ks::fuzz::LoadOutcome& parsed) {
  std::FILE* file = std::fopen(scratchFile().c_str(), "wb");
  if (file == nullptr) return;  // no scratch space: the in-memory path is the part that matters
  const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size();
  if (std::fclose(file) != 0 || !written) return;
  ks::SolverState viaFile;
  const std::optional<ks::LoadFailure> failure = ks::test::loadInto(scratchFile(), viaFile);
  ks::fuzz::require(failure == parsed.failure, "loadPuzzle and parsePuzzle disagree on the verdict");
  ks::fuzz::require(viaFile.cageMap == parsed.state.cageMap && viaFile.cageSums == parsed.state.cageSums &&
                        viaFile.cageCount == parsed.state.cageCount,
                    "loadPuzzle and parsePuzzle read different puzzles");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view content(reinterpret_cast<const char*>(data), size);
  const ks::fuzz::LoadOutcome parsed = ks::fuzz::parseAndCheck(content);
  checkFileLoadAgrees(content, parsed);
  if (!parsed.failure) ks::fuzz::solveAndDrawAll(parsed.state, content);
  return 0;
}
