#pragma once
// A board as a printed page shows it: the puzzle's cages and sums, the digits in the cells (given, or the
// user's), the candidates still open, and what one deduction points at. The vector painter draws it; nothing
// in it depends on how it is drawn.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/Board.h"
#include "core/DeductionRecord.h"
#include "core/Puzzle.h"

namespace ks {

// What a deduction shows on the board: the cells and cages it works with (shaded), the candidates it removes
// (struck in red) and the digit it places (in green). Indexed by cellIndex like the cube.
struct PictureHighlights {
  std::array<bool, kCells> cells{};
  std::array<bool, kMaxCage + 1> cages{};
  std::array<DigitMask, kCells> struck{};
  std::optional<Placement> placed;

  bool empty() const;
};

struct BoardPicture {
  Puzzle puzzle;
  std::array<std::uint8_t, kCells> givens{};   // digits the puzzle gives (bold); 0 = none
  std::array<std::uint8_t, kCells> digits{};   // digits the user (or the solver) placed; 0 = none
  std::array<DigitMask, kCells> candidates{};  // drawn small in a cell without a digit; 0 = none drawn
  PictureHighlights highlights;
};

enum class PictureKind : std::uint8_t { Svg, Png, Pdf };

// The kind a file name asks for by its extension (.svg, .png, .pdf, in any case); none for any other.
std::optional<PictureKind> pictureKindOf(std::string_view path);

}  // namespace ks
