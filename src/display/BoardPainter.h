#pragma once
// The board of renderBoard, pixel for pixel, from copies instead of primitives. The pieces that depend on the
// candidates (the three marks of each mark row of a cell, the placed digits) are recorded once from the
// primitives into small sprites; the pieces that depend on the puzzle alone (cage sums and outlines) are
// recorded once after loading. Each sprite keeps which pixels its primitives touch, so a copy changes exactly
// those pixels and leaves the others as the screen had them, whatever it had. The options panel is text and is
// printed as renderBoard prints it.

#include <array>
#include <cstdint>

#include "core/SolverState.h"
#include "display/Console.h"

namespace ks {

// Pixels a set of primitives touches in a width x height rectangle: mask 0xFF where they draw, with the colour
// they leave in ink (0 elsewhere). Rows are copied in blocks of Block pixels and padded to whole blocks with an
// empty mask.
template <int Width, int Height, int Block>
struct Sprite {
  static constexpr int kWidth = Width, kHeight = Height, kBlock = Block;
  static constexpr int kBlocks = (Width + Block - 1) / Block;
  static constexpr int kStride = kBlocks * Block;
  std::array<std::uint8_t, kStride * Height> mask{};
  std::array<std::uint8_t, kStride * Height> ink{};
};

// The three marks of one mark row of a CandidateGrid cell (a ring and a mark each), and one placed digit.
inline constexpr int kMarkRowWidth = 17, kMarkRowHeight = 5;
inline constexpr int kPlacedWidth = 5, kPlacedHeight = 6;
using MarkRowSprite = Sprite<kMarkRowWidth, kMarkRowHeight, 32>;
using PlacedSprite = Sprite<kPlacedWidth, kPlacedHeight, 8>;
// The cage sums and outlines are copied row by row in blocks of this many pixels.
inline constexpr int kCageBlock = 32;

// The sprites of every mark row (0..2) with every choice of open marks (bit m - 1 for mark m of the row), and
// of every placed digit 0..9, with the screen offsets of each cell's pieces. Recorded on first use.
struct BoardSprites {
  std::array<std::array<MarkRowSprite, 8>, 3> markRows;
  std::array<PlacedSprite, 10> placed;
  std::array<int, kCells * 3> markRowAt{};  // top-left pixel index, by cellIndex * 3 + mark row
  std::array<int, kCells> placedAt{};       // by cellIndex
  bool usable = false;                      // every recording fitted its rectangle
};
const BoardSprites& boardSprites();

// Large (two screens of pixels): keep it on the heap, next to the solver state.
class BoardPainter {
 public:
  BoardPainter();
  // Records the cage sums and outlines of the state's puzzle; allocates a scratch console while it does.
  void prepare(const SolverState& state);
  // Leaves the canvas, the text grid, cursor, colour, pen and path colour as renderBoard(console, state) would.
  // For a state that does not hold the prepared puzzle it calls renderBoard. Allocates nothing.
  void paint(Console& console, const SolverState& state) const;

 private:
  bool holdsPreparedPuzzle(const SolverState& state) const;
  bool cageBlocksFitCanvas() const;

  const BoardSprites& sprites_;
  Puzzle prepared_;
  bool ready_ = false;
  // The cage sums and outlines over the whole screen, copied in whole blocks over the rows top_..bottom_,
  // columns left_..right_.
  std::array<std::uint8_t, kScreenWidth * kScreenHeight> cageMask_{};
  std::array<std::uint8_t, kScreenWidth * kScreenHeight> cageInk_{};
  int top_ = 0, bottom_ = -1, left_ = 0, right_ = -1;
};

}  // namespace ks
