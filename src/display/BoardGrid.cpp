#include "display/BoardGrid.h"

#include "display/BoardLayout.h"

namespace ks {

namespace {

using namespace layout;

bool isBoxLine(int i) { return i % kBoxSide == 0; }

// Line i of all three grids: CandidateGrid vertical and horizontal, then CageGrid, then SolutionGrid.
void drawGridLines(Console& console, int i, int bigColour, int smallColour) {
  console.drawLine(candidateLineX(i), candidateLineY(0), candidateLineX(i), candidateLineY(kGridSide), bigColour);
  console.drawLine(candidateLineX(0), candidateLineY(i), candidateLineX(kGridSide), candidateLineY(i), bigColour);
  console.drawLine(smallGridLineX(i), cageGridLineY(0), smallGridLineX(i), cageGridLineY(kGridSide), smallColour);
  console.drawLine(smallGridLineX(0), cageGridLineY(i), smallGridLineX(kGridSide), cageGridLineY(i), smallColour);
  console.drawLine(smallGridLineX(i), solutionGridLineY(0), smallGridLineX(i), solutionGridLineY(kGridSide),
                   smallColour);
  console.drawLine(smallGridLineX(0), solutionGridLineY(i), smallGridLineX(kGridSide), solutionGridLineY(i),
                   smallColour);
}

}  // namespace

// The box lines go down first in black and then again in light grey over everything, so that wherever a thin
// line crosses a box line the box line shows.
void drawBoardGrid(Console& console) {
  for (int i = 0; i <= kGridSide; ++i) {
    const bool box = isBoxLine(i);
    drawGridLines(console, i, box ? colour::kBlack : colour::kRed, box ? colour::kBlack : colour::kDarkGrey);
  }
  for (int i = 0; i <= kGridSide; i += kBoxSide) drawGridLines(console, i, colour::kLightGrey, colour::kLightGrey);
}

}  // namespace ks
