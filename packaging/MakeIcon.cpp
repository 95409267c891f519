// Draws the program's icon at build time with the board's own drawing code: the cage grid of a sample puzzle
// (cyan cage outlines and white sums on the dark grid), framed in black to a square of kIconSide pixels.
// Usage: make_icon PUZZLE OUTPUT.png
#include <cstdio>
#include <memory>
#include <string>
#include <variant>

#include "display/BoardContents.h"
#include "display/BoardGrid.h"
#include "display/BoardLayout.h"
#include "display/Console.h"
#include "display/PngWriter.h"
#include "display/hosts/NullHost.h"
#include "io/PuzzleLoader.h"
#include "io/WholeFile.h"
#include "solve/SolveWithSwitches.h"

namespace {

constexpr int kIconSide = 128;  // an icon theme size (hicolor/128x128)

// The cage grid's pixels, left and top edge lines included, copied into the middle of an otherwise black
// canvas whose top-left kIconSide square is the icon.
ks::Canvas iconOf(const ks::Canvas& board) {
  using namespace ks::layout;
  const int left = ks::roundToPixel(smallGridLineX(0)), right = ks::roundToPixel(smallGridLineX(kGridSide));
  const int top = ks::roundToPixel(cageGridLineY(0)), bottom = ks::roundToPixel(cageGridLineY(kGridSide));
  const int marginX = (kIconSide - (right - left + 1)) / 2, marginY = (kIconSide - (bottom - top + 1)) / 2;
  ks::Canvas icon;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) icon.set(marginX + x - left, marginY + y - top, board.at(x, y));
  return icon;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_icon PUZZLE OUTPUT.png\n");
    return 2;
  }
  const ks::LoadResult loaded = ks::loadPuzzle(argv[1]);
  if (!loaded.ok()) {
    std::fprintf(stderr, "make_icon: cannot load %s\n", argv[1]);
    return 1;
  }
  auto state = std::make_unique<ks::SolverState>();
  ks::setPuzzle(*state, loaded.value());
  ks::solveWithSwitches(*state, ks::kAllSwitches);

  ks::NullHost host;
  ks::Console console(host);
  console.setGraphicsMode();
  console.clearScreen();
  ks::drawBoardGrid(console);
  ks::renderBoard(console, *state);

  const ks::Result<std::string> png =
      ks::encodePng(iconOf(console.canvas()), ks::PixelRegion{0, 0, kIconSide, kIconSide});
  const ks::Result<void> written = png.ok() ? ks::writeWholeFile(argv[2], png.value()) : ks::Error{png.error()};
  if (!written.ok()) {
    std::fprintf(stderr, "make_icon: cannot write %s: %s\n", argv[2], written.error().c_str());
    return 1;
  }
  return 0;
}
