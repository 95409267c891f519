#pragma once
// The generate command line as typed, turned into a request the generator can meet, or the one-line reason
// it cannot be met (refused at once, before any work).

#include <cstdint>
#include <optional>
#include <string>

#include "core/Result.h"
#include "tools/generate/PuzzleGenerator.h"

namespace ks {

struct GenerateWords {
  std::optional<std::string> level;
  std::optional<std::string> needs;
  std::optional<std::string> switches;  // comma-separated switch names
  std::optional<std::string> logic;
  std::optional<std::string> cages;  // MIN-MAX
  std::optional<int> maxCage;        // default 5, or 9 for fewer cages than cages of five cells can make
  int givens = 0;
  std::string symmetry = "none";
  double timeoutSeconds = 60;
};

Result<GenerateRequest> requestFrom(const GenerateWords& words);

// The cage counts a level's puzzles get when --cages is not given.
GenerateShape defaultShape(const Target& target);

}  // namespace ks
