#include "display/BoardContents.h"

#include <algorithm>
#include <optional>

#include "core/BoxWalks.h"
#include "display/BoardLayout.h"
#include "display/DigitGlyphs.h"
#include "display/OptionsPanel.h"

namespace ks {

namespace {

using namespace layout;

constexpr int kMarksPerSide = 3;  // a CandidateGrid cell holds its nine marks as 3 rows of 3

// A radius-0 circle only places the pen; whatever is drawn next covers its pixel.
void movePen(Console& console, float x, float y) { console.drawCircle(x, y, 0, colour::kBlack); }

// The first cell of cage k in reading order (rows outer, columns inner), so the leftmost cell of the cage's
// topmost row. A cage number that no cell carries has none.
std::optional<CellAt> findLabelCell(const CageMap& cages, int k) {
  for (int r = 0; r < kSide; ++r)
    for (int c = 0; c < kSide; ++c)
      if (cages.at(c, r) == k) return CellAt{c, r};
  return std::nullopt;
}

// Two small digits show 1..99. The puzzle file also admits sums a cage cannot have (negative, or 100 and
// more, up to 32767); those get a dash in both label positions instead of digits, so the label still says
// "this sum is there" without indexing the glyph table with a digit it lacks.
bool sumFitsLabel(int s) { return s >= 1 && s <= 99; }

void drawCageLabel(Console& console, CellAt cell, int s) {
  const float x = smallGridLineX(cell.column);
  const float y = cageGridLineY(cell.row) + kSumInsetY;
  movePen(console, x + kSumTensInsetX, y);
  if (!sumFitsLabel(s)) {
    drawSmallDash(console);
    movePen(console, x + kSumUnitsInsetX, y);
    drawSmallDash(console);
    return;
  }
  if (s / 10 != 0) drawSmallDigit(console, s / 10);
  movePen(console, x + kSumUnitsInsetX, y);
  drawSmallDigit(console, s % 10);
}

}  // namespace

void drawCageSums(Console& console, const SolverState& state) {
  const int lastCage = std::min(state.cageCount, kMaxCage);
  for (int k = 1; k <= lastCage; ++k) {
    const int s = state.cageSums[static_cast<std::size_t>(k)];
    if (s == 0) continue;
    if (const auto cell = findLabelCell(state.cageMap, k)) drawCageLabel(console, *cell, s);
  }
}

namespace {

// Outlines one pixel inside the cell's grid lines on every side where the neighbour belongs to another cage
// (or there is no neighbour), so the cage border shows as two cyan lines around the dark grid line.
void drawCellOutline(Console& console, const CageMap& cages, int c, int r) {
  const int cage = cages.at(c, r);
  const float x0 = smallGridLineX(c);
  const float y0 = cageGridLineY(r);
  const float nearX = x0 + kOutlineNear, farX = x0 + kOutlineFar;
  const float nearY = y0 + kOutlineNear, farY = y0 + kOutlineFar;
  if (r == 0 || cage != cages.at(c, r - 1)) console.drawLine(farX, nearY, nearX, nearY, colour::kCyan);
  if (c == kSide - 1 || cage != cages.at(c + 1, r)) console.drawLine(farX, farY, farX, nearY, colour::kCyan);
  if (c == 0 || cage != cages.at(c - 1, r)) console.drawLine(nearX, farY, nearX, nearY, colour::kCyan);
  if (r == kSide - 1 || cage != cages.at(c, r + 1)) console.drawLine(farX, farY, nearX, farY, colour::kCyan);
}

}  // namespace

void drawCageOutlines(Console& console, const CageMap& cages) {
  for (int r = 0; r < kSide; ++r)
    for (int c = 0; c < kSide; ++c) drawCellOutline(console, cages, c, r);
}

void drawPlacedDigit(Console& console, int c, int r, int digit) {
  movePen(console, smallGridLineX(c) + kPlacedDigitInsetX, solutionGridLineY(r) + kPlacedDigitInsetY);
  drawLargeDigit(console, digit);
}

// The black ring clears the mark's square before the mark is drawn.
void drawMark(Console& console, int c, int r, int d, bool open) {
  const int m = (d - 1) % kMarksPerSide, i = (d - 1) / kMarksPerSide;
  console.drawCircle(markCentreX(c, m), markCentreY(r, i), 2, colour::kBlack);
  drawCandidateMark(console, d, open);
}

namespace {

// Walks the screen one mark row at a time (row, mark row, column, mark), so each cell's placed digit is
// repainted after each of its three mark rows; the result is the same each time.
void drawCandidatesAndDigits(Console& console, const CandidateCube& cube) {
  for (int r = 0; r < kSide; ++r)
    for (int i = 0; i < kMarksPerSide; ++i)
      for (int c = 0; c < kSide; ++c) {
        for (int m = 1; m <= kMarksPerSide; ++m) {
          const int d = kMarksPerSide * i + m;
          drawMark(console, c, r, d, cube.isOpen(c, r, d));
        }
        drawPlacedDigit(console, c, r, cube.placed(c, r));
      }
}

}  // namespace

void renderBoard(Console& console, const SolverState& state) {
  drawOptionsPanel(console, state.switches);
  console.setColour(colour::kWhite);
  drawCageSums(console, state);
  drawCageOutlines(console, state.cageMap);
  drawCandidatesAndDigits(console, state.cube);
}

}  // namespace ks
