/*
 * Turns deduction records and candidate cubes into what a board picture shows, and replays a
 * record on a cube so that the next position can be drawn.
 */
#include "display/RecordPicture.h"

namespace ks {

PictureHighlights highlightsOf(const DeductionRecord& record) {
  PictureHighlights highlights;
  for (std::uint8_t cell : record.cells) highlights.cells[cell] = true;
  // Any cage number outside 1..kMaxCage shades no cage.
  if (record.cage > 0 && record.cage <= kMaxCage) highlights.cages[record.cage] = true;
  // Merged with OR, so several entries for one cell add up.
  for (const CellDigits& removed : record.removed) highlights.struck[removed.cell] |= removed.digits;
  highlights.placed = record.placed;
  return highlights;
}

BoardPicture pictureOfCube(const Puzzle& puzzle, const CandidateCube& cube) {
  BoardPicture picture;
  picture.puzzle = puzzle;
  for (int cell = 0; cell < kCells; ++cell) {
    picture.digits[cell] = cube.placedCells()[cell];
    if (picture.digits[cell] == 0) picture.candidates[cell] = cube.openCells()[cell];
  }
  return picture;
}

void applyRecord(const DeductionRecord& record, CandidateCube& cube) {
  for (const CellDigits& removed : record.removed)
    cube.openCells()[removed.cell] &= static_cast<DigitMask>(~removed.digits);
  // The cell's open digits stay as they are; pictureOfCube skips them once a digit is placed.
  if (record.placed) cube.placedCells()[record.placed->cell] = record.placed->digit;
}

}  // namespace ks
