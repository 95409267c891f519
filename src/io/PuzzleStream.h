#pragma once
// Puzzles piped in on standard input: the JSON Lines that `generate --json` writes (one puzzle per line, its
// `puzzle` field a cages text, named "seed S #K" after its `seed` and `index`), or one puzzle text in any
// format (named "-"). `check -`, `grade -` and the other readers of "-" take their puzzles from here.

#include <string>
#include <string_view>
#include <vector>

#include "core/Puzzle.h"
#include "core/Result.h"

namespace ks {

struct NamedPuzzle {
  std::string name;
  Puzzle puzzle;
  std::vector<std::string> warnings;  // what the import said about it, one line each
};

// The first line that is not blank is a JSON object with a `puzzle` field.
bool looksLikePuzzleStream(std::string_view text);

// Every puzzle of the text; the error names the line of a stream that is not a puzzle.
Result<std::vector<NamedPuzzle>> readPuzzleStream(std::string_view text);

// Standard input whole: a stream may be large, one puzzle text keeps the bound of a puzzle file.
Result<std::string> readStandardInputText();

// The puzzles of standard input.
Result<std::vector<NamedPuzzle>> readStandardInputPuzzles();

}  // namespace ks
