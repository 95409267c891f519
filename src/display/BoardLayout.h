#pragma once
// Where the board stands on the 320 x 200 canvas. Three grids side by side plus a column of text:
//
//   x 0..162,   y 25..187   CandidateGrid  cells of 18 x 18, nine candidate marks per cell
//   x 163..262, y 0..99     CageGrid       cells of 11 x 11, cage outlines and cage sums
//   x 163..262, y 100..199  SolutionGrid   cells of 11 x 11, placed digits
//   text rows 8..21, columns 34..39        options panel
//
// The coordinates are computed from the constants below in single precision and only the console rounds them
// to pixels (ties to even), so every drawing call sees the same values. The CandidateGrid's x values carry a
// half-pixel offset that this rounding absorbs: 18i - 0.5 goes to 18i because 18i is even, the far edge 161.5
// to 162.

namespace ks::layout {

inline constexpr int kGridSide = 9;  // cells per grid side; lines are numbered 0..9
inline constexpr int kBoxSide = 3;   // every third line borders a 3 x 3 box

inline constexpr float kCandidateUnit = 6.0f;      // side of the square holding one candidate mark
inline constexpr float kCandidateXOffset = -0.5f;  // added to every CandidateGrid x
inline constexpr float kCandidateYOffset = 25.0f;  // top of the CandidateGrid
inline constexpr float kScale = 10.0f;
inline constexpr float kSmallGridOrigin = 16.3f;    // times kScale: the left edge of both small grids
inline constexpr float kSmallGridYOffset = -10.0f;  // plus kScale: the top of the CageGrid
inline constexpr float kSmallCell = 11.0f;
inline constexpr float kSecondGridOffset = 100.0f;  // the SolutionGrid sits this far below the CageGrid

// A mark centre lies 3 below the top of its unit square; its x is the right edge of the square less 2.5.
inline constexpr float kMarkCentreDrop = 3.0f;
inline constexpr float kMarkCentreInset = 2.5f;

constexpr float toFloat(int v) { return static_cast<float>(v); }

// CandidateGrid: line i (0..9) and the centre of mark (markColumn, markRow) 0..2 of cell (column, row).
constexpr float candidateLineX(int i) { return kCandidateUnit * 3.0f * toFloat(i) + kCandidateXOffset; }
constexpr float candidateLineY(int i) { return kCandidateUnit * 3.0f * toFloat(i) + kCandidateYOffset; }
constexpr float markCentreX(int column, int markColumn) {
  return kCandidateUnit * toFloat(3 * column + markColumn + 1) + kCandidateXOffset - kMarkCentreInset;
}
constexpr float markCentreY(int row, int markRow) {
  return kCandidateUnit * toFloat(3 * row + markRow) + kCandidateYOffset + kMarkCentreDrop;
}

// Both small grids share their x values; line i is also the left edge of cell column i.
constexpr float smallGridLineX(int i) { return kSmallGridOrigin * kScale + kSmallCell * toFloat(i); }
constexpr float cageGridLineY(int i) { return kSmallGridYOffset + kScale + kSmallCell * toFloat(i); }
constexpr float solutionGridLineY(int i) {
  return kSecondGridOffset + kScale + kSmallGridYOffset + kSmallCell * toFloat(i);
}

// Anchors inside a small-grid cell, from its top-left grid line crossing. Glyphs hang from their top-right
// corner: the two cage-sum digits (tens left, units right) and the placed digit.
inline constexpr float kSumTensInsetX = 4.0f;
inline constexpr float kSumUnitsInsetX = 8.0f;
inline constexpr float kSumInsetY = 3.0f;
inline constexpr float kPlacedDigitInsetX = 8.0f;
inline constexpr float kPlacedDigitInsetY = 3.0f;

// Cage outlines run one pixel inside the cell's grid lines, on the near side (1) and the far side (10).
inline constexpr float kOutlineNear = 1.0f;
inline constexpr float kOutlineFar = kSmallCell - 1.0f;

// Text positions (row, column), numbered from 1.
inline constexpr int kEndHintRow = 3, kEndHintColumn = 1;  // "Press e to end"
inline constexpr int kPanelKeyColumn = 34;                 // options panel: key letter
inline constexpr int kPanelLabelColumn = 36;               // options panel: label and y/n
inline constexpr int kFatalRow = 23, kFatalColumn = 34;    // "Fatal"

}  // namespace ks::layout
