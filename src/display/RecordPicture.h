#pragma once
// Board pictures of a solve's positions and of its deductions: the hint and the walkthrough draw a step the
// same way.

#include "core/Board.h"
#include "core/DeductionRecord.h"
#include "core/Puzzle.h"
#include "display/BoardPicture.h"

namespace ks {

// What the record worked with and what it changed: the cells of its pattern shaded, the cage it reasoned about
// shaded lighter, every candidate it removed struck, its placed digit.
PictureHighlights highlightsOf(const DeductionRecord& record);

// The position a cube holds: its placed digits as the solver's digits, the open candidates of every other cell.
BoardPicture pictureOfCube(const Puzzle& puzzle, const CandidateCube& cube);

// Applies what a record changed to a cube, as the solve did: its removals, then its placed digit.
void applyRecord(const DeductionRecord& record, CandidateCube& cube);

}  // namespace ks
