#pragma once
// What the loader and command-loop targets check of a puzzle and of a solve, and the scratch file through
// which they reach the code that opens a puzzle by name.

#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/SolverState.h"
#include "core/TechniqueSwitches.h"
#include "fuzz/FuzzTarget.h"
#include "io/PuzzleLoader.h"
#include "solve/SolveLoop.h"

namespace ks::fuzz {

// Checks what the loader promises of a puzzle it accepted; the failure, if it was not accepted.
inline std::optional<LoadFailure> checkLoaded(const LoadResult& result) {
  if (!result.ok()) {
    require(result.error() == LoadFailure::InvalidFile, "parsing failed with something but InvalidFile");
    return result.error();
  }
  const Puzzle& puzzle = result.value();
  std::array<int, kMaxCage + 1> cells{};
  int largest = 0;
  for (std::uint8_t cage : puzzle.cageMap.cells()) {
    require(cage <= kMaxCage, "cage number above the largest allowed");
    ++cells[cage];
    largest = largest > cage ? largest : cage;
  }
  require(puzzle.cageCount == largest, "cageCount is not the largest cage number of the grid");
  for (int c = 1; c <= kMaxCage; ++c) {
    require(cells[static_cast<std::size_t>(c)] <= kMaxCageCells, "a cage has more cells than allowed");
    if (c > puzzle.cageCount) require(puzzle.cageSums[static_cast<std::size_t>(c)] == 0, "sum beyond cageCount");
  }
  return std::nullopt;
}

// What a solve may leave behind whatever the puzzle: the puzzle itself as loaded (the quarter turns put the
// cage map back), digit flags only for 1..9, placed digits only 1..9, a total that counts the flags, and the
// fatal flag telling the truth.
inline void checkSolvedState(const SolverState& state, const Puzzle& loaded) {
  require(puzzleOf(state) == loaded, "solving changed the puzzle data");
  for (int x = 0; x < kSide; ++x)
    for (int y = 0; y < kSide; ++y) {
      require((state.cube.openMask(x, y) & ~kAllDigits) == 0, "a flag outside digits 1..9");
      require(state.cube.placed(x, y) >= 0 && state.cube.placed(x, y) <= 9, "a placed digit outside 0..9");
    }
  require(state.candidateTotal == countCandidates(state), "candidateTotal does not count the open flags");
  require(state.fatal == hasContradiction(state), "the fatal flag disagrees with the board");
}

// One scratch file per process, so that parallel fuzzing jobs and test runs never share one; under TMPDIR so
// that the fuzz script can put it into its own scratch directory and remove it with the rest.
inline const std::string& scratchFile() {
  static const std::string name = [] {
    const char* dir = std::getenv("TMPDIR");
    return std::string(dir != nullptr && *dir != '\0' ? dir : "/tmp") + "/ks-fuzz-" + std::to_string(::getpid()) +
           ".txt";
  }();
  static const bool removedAtExit = std::atexit([] { std::remove(name.c_str()); }) == 0;
  (void)removedAtExit;
  return name;
}

// Writes the content to the scratch file; false when there is no scratch space.
inline bool writeScratch(std::string_view content) {
  std::FILE* file = std::fopen(scratchFile().c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size();
  return std::fclose(file) == 0 && written;
}

}  // namespace ks::fuzz
