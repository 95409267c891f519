#pragma once
// From the model a reader made to the Puzzle the program plays, by the import rules:
//   - a grid other than 9 x 9, a variant rule and overlapping cages are refused, naming what the puzzle has;
//   - a given stays a given of the puzzle, and its cage keeps all its cells and its sum;
//   - a cage without a sum: one cell is an uncaged cell; more cells become uncaged cells with a warning,
//     because the rule that their digits differ is lost;
//   - cages are numbered 1..n in the reading order of their first cell; more than 99 are refused, and so is
//     a cage of more cells than a puzzle may have or a sum outside 1..32767 (what a PuzzleFile holds).
// And back: the cages of a Puzzle, for the writers.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Puzzle.h"
#include "core/Result.h"
#include "formats/PuzzleModel.h"

namespace ks {

inline constexpr int kMaxImportSum = 32767;

struct ImportedPuzzle {
  Puzzle puzzle;
  std::vector<std::string> warnings;  // from the reader and from the rules, one line each
  // By cage number, how the user's text names the cage ("the cage of line 4", "the cage of r1c3"); the import
  // numbers cages anew, so its numbers mean nothing to the user. Empty for a PuzzleFile, whose numbers are his.
  std::vector<std::string> cageNames;
};

// The cage as the user's text names it; "cage N" when the text numbers its cages itself.
std::string cageName(const ImportedPuzzle& imported, int cage);

using ImportResult = Result<ImportedPuzzle>;

ImportResult importModel(const PuzzleModel& model);

// Writers of formats that hold no givens refuse a puzzle with givens, naming the format and the givens:
// dropping them would change the puzzle.
std::optional<FormatError> refuseGivens(const Puzzle& puzzle, std::string_view format);

// The givens as a model holds them, in reading order (0 = none).
ModelGivens modelGivens(const Puzzle& puzzle);

// The cages of a puzzle in the reading order of their first cell, each cell list in reading order. Refused
// when a cage number carries no cell or a sum is outside 1..32767: only a PuzzleFile can hold those.
Result<std::vector<ModelCage>> cagesOfPuzzle(const Puzzle& puzzle);

// The same cages renumbered 1..n in the reading order of their first cell: what any import of the puzzle
// gives, so two puzzles are the same puzzle when their canonical forms are equal.
Puzzle canonicalPuzzle(const Puzzle& puzzle);

}  // namespace ks
