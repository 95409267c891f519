#include "display/BoardPainter.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <type_traits>

#include "display/BoardContents.h"
#include "display/BoardLayout.h"
#include "display/OptionsPanel.h"
#include "display/hosts/NullHost.h"

namespace ks {

namespace {

using namespace layout;

// No colour index reaches this value, so after drawing on a screen filled with it every other value is a pixel
// the drawing touched.
constexpr std::uint8_t kUntouched = 0xFF;
constexpr int kMarkReach = 2;  // a ring or mark reaches this far from its centre
constexpr int kMarkRows = 3;

// A console to record on, blank in kUntouched.
struct Recorder {
  NullHost host;
  std::unique_ptr<Console> console = std::make_unique<Console>(host);

  Console& blank() {
    console->surface().pixels.fill(kUntouched);
    return *console;
  }
  int at(int index) const { return console->canvas().pixels[static_cast<std::size_t>(index)]; }
};

int pixelIndex(int x, int y) { return y * kScreenWidth + x; }

// What was drawn since blank(), as a sprite with its top-left pixel at (left, top); false when something was
// drawn outside that rectangle.
template <typename SpriteType>
bool takeSprite(const Recorder& recorder, int left, int top, SpriteType& sprite) {
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) {
      const int v = recorder.at(pixelIndex(x, y));
      if (v == kUntouched) continue;
      const int sx = x - left, sy = y - top;
      if (sx < 0 || sy < 0 || sx >= SpriteType::kWidth || sy >= SpriteType::kHeight) return false;
      const auto slot = static_cast<std::size_t>(sy * SpriteType::kStride + sx);
      sprite.mask[slot] = 0xFF;
      sprite.ink[slot] = static_cast<std::uint8_t>(v);
    }
  return true;
}

int markRowLeft(int c) { return roundToPixel(markCentreX(c, 0)) - kMarkReach; }
int markRowTop(int r, int i) { return roundToPixel(markCentreY(r, i)) - kMarkReach; }
int placedLeft(int c) { return roundToPixel(smallGridLineX(c) + kPlacedDigitInsetX) - (kPlacedWidth - 1); }
int placedTop(int r) { return roundToPixel(solutionGridLineY(r) + kPlacedDigitInsetY); }

// The padded rows of a sprite at pixel index `at` stay inside the canvas.
template <typename SpriteType>
bool fitsCanvas(int at) {
  return at >= 0 && at + (SpriteType::kHeight - 1) * kScreenWidth + SpriteType::kStride <= kScreenWidth * kScreenHeight;
}

bool recordMarkRow(Recorder& recorder, int i, int open, MarkRowSprite& sprite) {
  Console& console = recorder.blank();
  for (int m = 0; m < kMarkRows; ++m) drawMark(console, 0, 0, kMarkRows * i + m + 1, (open >> m) & 1);
  return takeSprite(recorder, markRowLeft(0), markRowTop(0, i), sprite);
}

bool recordPlaced(Recorder& recorder, int digit, PlacedSprite& sprite) {
  drawPlacedDigit(recorder.blank(), 0, 0, digit);
  return takeSprite(recorder, placedLeft(0), placedTop(0), sprite);
}

BoardSprites recordSprites() {
  BoardSprites sprites;
  Recorder recorder;
  bool fitted = true;
  for (int i = 0; i < kMarkRows; ++i)
    for (int open = 0; open < 8; ++open)
      fitted &= recordMarkRow(recorder, i, open,
                              sprites.markRows[static_cast<std::size_t>(i)][static_cast<std::size_t>(open)]);
  for (int d = 0; d <= 9; ++d) fitted &= recordPlaced(recorder, d, sprites.placed[static_cast<std::size_t>(d)]);
  for (int c = 0; c < kSide; ++c)
    for (int r = 0; r < kSide; ++r) {
      for (int i = 0; i < kMarkRows; ++i)
        sprites.markRowAt[static_cast<std::size_t>(cellIndex(c, r) * kMarkRows + i)] =
            pixelIndex(markRowLeft(c), markRowTop(r, i));
      sprites.placedAt[static_cast<std::size_t>(cellIndex(c, r))] = pixelIndex(placedLeft(c), placedTop(r));
      fitted &= placedLeft(c) >= 0 && markRowLeft(c) >= 0 && placedLeft(c) + kPlacedWidth <= kScreenWidth &&
                markRowLeft(c) + kMarkRowWidth <= kScreenWidth && markRowTop(r, 0) >= 0 &&
                fitsCanvas<PlacedSprite>(pixelIndex(placedLeft(c), placedTop(r))) &&
                fitsCanvas<MarkRowSprite>(pixelIndex(markRowLeft(c), markRowTop(r, kMarkRows - 1)));
    }
  sprites.usable = fitted;
  return sprites;
}

// The copies of a whole board are compiled for the processor the build targets and, with GCC on x86-64, once
// more for AVX2; the program loader picks the version the processor can run. The copy helpers are always
// inlined so that they are compiled with the version that calls them.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
#define KS_BOARD_COPY_VERSIONS __attribute__((target_clones("avx2", "default")))
#define KS_COPY_INLINE __attribute__((always_inline)) inline
#else
#define KS_BOARD_COPY_VERSIONS
#define KS_COPY_INLINE inline
#endif

// One block: each pixel the mask marks takes the ink, the others keep what the screen shows. A block is a
// word or one vector of the compiler's generic vector type (GCC and clang), which each version of the copy
// compiles to the widest instructions it may use, or to plain words on a processor without them.
typedef std::uint8_t Pixels32 __attribute__((vector_size(32)));
template <int Block>
using BlockOf = std::conditional_t<Block == 32, Pixels32, std::uint64_t>;

template <int Block>
KS_COPY_INLINE void copyBlock(std::uint8_t* to, const std::uint8_t* mask, const std::uint8_t* ink) {
  static_assert(Block == 32 || Block == 8);
  BlockOf<Block> screen, keep, colours;
  std::memcpy(&screen, to, Block);
  std::memcpy(&keep, mask, Block);
  std::memcpy(&colours, ink, Block);
  screen = (screen & ~keep) | colours;
  std::memcpy(to, &screen, Block);
}

template <int Block>
KS_COPY_INLINE void copyBlocks(std::uint8_t* to, const std::uint8_t* mask, const std::uint8_t* ink, int blocks) {
  for (int b = 0; b < blocks; ++b) copyBlock<Block>(to + b * Block, mask + b * Block, ink + b * Block);
}

template <typename SpriteType>
KS_COPY_INLINE void copySprite(Canvas& canvas, int at, const SpriteType& sprite) {
  for (int y = 0; y < SpriteType::kHeight; ++y) {
    const auto from = static_cast<std::size_t>(y * SpriteType::kStride);
    copyBlocks<SpriteType::kBlock>(&canvas.pixels[static_cast<std::size_t>(at + y * kScreenWidth)], &sprite.mask[from],
                                   &sprite.ink[from], SpriteType::kBlocks);
  }
}

// Digits outside 1..9 draw as the empty box, like 0.
KS_COPY_INLINE int placedSpriteOf(int digit) { return digit >= 1 && digit <= 9 ? digit : 0; }

// The cage sums and outlines: rows top..bottom, columns left..right of the two screen-sized tables.
struct CageCopy {
  const std::uint8_t* mask;
  const std::uint8_t* ink;
  int top, bottom, left, right;
};

// Cages first, then per cell its three mark rows and its placed digit, none of which overlap.
KS_BOARD_COPY_VERSIONS void copyBoardPieces(Canvas& canvas, const BoardSprites& sprites, const CageCopy& cages,
                                            const CandidateCube& cube) {
  const int cageBlocks = (cages.right - cages.left + kCageBlock) / kCageBlock;  // checked by prepare
  for (int y = cages.top; y <= cages.bottom; ++y) {
    const auto from = static_cast<std::size_t>(pixelIndex(cages.left, y));
    copyBlocks<kCageBlock>(&canvas.pixels[from], cages.mask + from, cages.ink + from, cageBlocks);
  }
  for (int cell = 0; cell < kCells; ++cell) {  // cellIndex order: column outer
    const unsigned open = cube.openCells()[static_cast<std::size_t>(cell)];
    for (int i = 0; i < kMarkRows; ++i) {
      const auto& sprite = sprites.markRows[static_cast<std::size_t>(i)][(open >> (kMarkRows * i + 1)) & 7u];
      copySprite(canvas, sprites.markRowAt[static_cast<std::size_t>(cell * kMarkRows + i)], sprite);
    }
    const int digit = placedSpriteOf(cube.placed(cell / kSide, cell % kSide));
    copySprite(canvas, sprites.placedAt[static_cast<std::size_t>(cell)],
               sprites.placed[static_cast<std::size_t>(digit)]);
  }
}

}  // namespace

const BoardSprites& boardSprites() {
  static const BoardSprites sprites = recordSprites();
  return sprites;
}

BoardPainter::BoardPainter() : sprites_(boardSprites()) {}

void BoardPainter::prepare(const SolverState& state) {
  Recorder recorder;
  Console& console = recorder.blank();
  drawCageSums(console, state);
  drawCageOutlines(console, state.cageMap);
  cageMask_.fill(0);
  cageInk_.fill(0);
  top_ = kScreenHeight;
  bottom_ = -1;
  left_ = kScreenWidth;
  right_ = -1;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) {
      const int v = recorder.at(pixelIndex(x, y));
      if (v == kUntouched) continue;
      cageMask_[static_cast<std::size_t>(pixelIndex(x, y))] = 0xFF;
      cageInk_[static_cast<std::size_t>(pixelIndex(x, y))] = static_cast<std::uint8_t>(v);
      top_ = std::min(top_, y);
      bottom_ = std::max(bottom_, y);
      left_ = std::min(left_, x);
      right_ = std::max(right_, x);
    }
  prepared_ = puzzleOf(state);
  ready_ = sprites_.usable && cageBlocksFitCanvas();
}

// The whole blocks that cover columns left_..right_ of the last row stay inside the canvas.
bool BoardPainter::cageBlocksFitCanvas() const {
  if (bottom_ < top_) return true;
  const int blocks = (right_ - left_ + kCageBlock) / kCageBlock;
  return pixelIndex(left_, bottom_) + blocks * kCageBlock <= kScreenWidth * kScreenHeight;
}

bool BoardPainter::holdsPreparedPuzzle(const SolverState& state) const {
  return state.cageCount == prepared_.cageCount && state.cageMap == prepared_.cageMap &&
         state.cageSums == prepared_.cageSums;
}

// In renderBoard's order: panel, cages, then marks and digits, which never overlap one another. The last
// placed digit is drawn again with the primitives so that the pen and the path colour end as renderBoard
// leaves them.
void BoardPainter::paint(Console& console, const SolverState& state) const {
  if (!ready_ || !holdsPreparedPuzzle(state)) {
    renderBoard(console, state);
    return;
  }
  drawOptionsPanel(console, state.switches);
  console.setColour(colour::kWhite);
  copyBoardPieces(console.surface(), sprites_,
                  CageCopy{cageMask_.data(), cageInk_.data(), top_, bottom_, left_, right_}, state.cube);
  drawPlacedDigit(console, kSide - 1, kSide - 1, state.cube.placed(kSide - 1, kSide - 1));
}

}  // namespace ks
