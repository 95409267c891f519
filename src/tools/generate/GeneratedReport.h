#pragma once
// What is said about a generated puzzle: its level and the techniques its solve used, worked out by solving it
// again; and its two renderings, a puzzle text of any format and one JSON Lines object.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/DeductionRecord.h"
#include "core/Result.h"
#include "formats/FormatTable.h"
#include "solve/Rating.h"
#include "tools/generate/PuzzleGenerator.h"

namespace ks {

struct PuzzleReport {
  std::uint64_t seed = 0;
  std::uint64_t index = 0;
  GeneratedPuzzle made;
  std::optional<Level> level;     // none when no level's solve finishes it
  TechniqueUses techniqueUses{};  // deductions of each technique in the solve
  std::optional<Technique> hardest;
  int rating = 0;  // of that solve, as `solve` rates a solve: with a level's techniques, in the level's range
};

// Solves the puzzle the way its target kept (a level's solve, the exact set; all fourteen otherwise) and
// counts and rates what that solve used.
PuzzleReport reportOn(std::uint64_t seed, std::uint64_t index, const GeneratedPuzzle& made, const Target& target,
                      LogicCheck& logic);

// The puzzle in the format, ending in a line feed; the error when the format cannot hold it.
Result<std::string> puzzleText(const PuzzleReport& report, FormatId format);

// seed, index, puzzle (cages text), solution, cages, rating, level, hardest, techniques, tries, ms.
std::string puzzleJsonLine(const PuzzleReport& report);

}  // namespace ks
