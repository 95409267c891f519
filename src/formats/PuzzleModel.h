#pragma once
// The one shape every exchange format is read into before it becomes a Puzzle: cages with their cells and
// sums, givens, the variant rules the text carries, and the grid size. Readers fill it as the text says,
// without judging; ImportRules decides what of it the program can play.
//
// Cells are numbered in reading order: cell = 9 * (row - 1) + (column - 1) for r<row>c<column>.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/Result.h"

namespace ks {

inline constexpr int kModelSide = 9;
inline constexpr int kModelCells = kModelSide * kModelSide;

struct ModelCage {
  std::vector<int> cells;  // in the order the text names them
  std::optional<int> sum;  // nothing: the text gives the cage no total
  int line = 0;            // the line of the text that gives the cage, where a format has one cage a line
};

using ModelGivens = std::array<int, kModelCells>;  // reading order, 0 = none

struct PuzzleModel {
  int size = kModelSide;  // rows = columns; a reader stops filling the rest when it is not 9
  std::vector<ModelCage> cages;
  ModelGivens givens{};
  std::vector<std::string> variantRules;  // what else the puzzle asks, in words: "diagonals", "anti-knight"
  std::vector<std::string> warnings;      // what the reader accepted but the user should hear
};

// Why a text is not a puzzle of its format, or why a puzzle cannot be imported or written; one line.
using FormatError = Error;

using ReadResult = Result<PuzzleModel>;
using WriteResult = Result<std::string>;  // the text, or why the format cannot hold the puzzle

inline int modelCell(int row, int column) { return row * kModelSide + column; }  // 0-based row and column

}  // namespace ks
