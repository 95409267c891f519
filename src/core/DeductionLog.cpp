/*
 * Builds the explanation records of a solve: begin opens one, the note calls fill the newest, and
 * end keeps or drops it. Cells and units arrive as they stand on the possibly turned board and all
 * pass through storedCell, so quarterTurns must match the board at each call.
 */
#include "core/DeductionLog.h"

#include <algorithm>

#include "core/BoxWalks.h"

namespace ks {

// The reference points into records_, so a later begin may invalidate it.
DeductionRecord& DeductionLog::begin(Technique technique, int size) {
  DeductionRecord& record = records_.emplace_back();
  record.pass = pass_;
  record.technique = technique;
  record.size = size;
  record.guard = guardOf(technique, size);
  return record;
}

int DeductionLog::storedCell(int cell) const {
  int x = cell / kSide, y = cell % kSide;
  // One quarter turn puts the old cell (y, 8 - x) at (x, y); undo as many as the board stands turned.
  for (int turn = 0; turn < state_.quarterTurns; ++turn) {
    const int oldX = y, oldY = kSide - 1 - x;
    x = oldX;
    y = oldY;
  }
  return cellIndex(x, y);
}

// Two cells of one line settle its kind, since an odd number of turns swaps columns and rows:
// after one turn, column 2 gives stored cells (0, 6) and (8, 6), hence row 6.
UnitRef DeductionLog::lineThrough(int first, int second) const {
  const int a = storedCell(first), b = storedCell(second);
  if (a / kSide == b / kSide) return {UnitKind::Column, static_cast<std::int8_t>(a / kSide)};
  return {UnitKind::Row, static_cast<std::int8_t>(a % kSide)};
}

UnitRef DeductionLog::columnUnit(int column) const { return lineThrough(cellIndex(column, 0), cellIndex(column, 8)); }

UnitRef DeductionLog::rowUnit(int row) const { return lineThrough(cellIndex(0, row), cellIndex(8, row)); }

UnitRef DeductionLog::boxUnitOf(int cell) const {
  const int stored = storedCell(cell);
  return {UnitKind::Box, static_cast<std::int8_t>(ReadingBoxes::boxOf(stored / kSide, stored % kSide))};
}

void DeductionLog::noteFall(int cell, DigitMask lost) {
  lost &= kAllDigits;
  if (lost == 0) return;
  const auto stored = static_cast<std::uint8_t>(storedCell(cell));
  std::vector<CellDigits>& removed = current().removed;
  // One entry per cell: later losses merge into it, keeping the order of first loss.
  for (CellDigits& entry : removed) {
    if (entry.cell == stored) {
      entry.digits |= lost;
      return;
    }
  }
  removed.push_back({stored, lost});
}

void DeductionLog::notePlacement(int cell, int digit) {
  current().placed = Placement{static_cast<std::uint8_t>(storedCell(cell)), static_cast<std::uint8_t>(digit)};
}

void DeductionLog::sortUnits(std::vector<UnitRef>& units) {
  std::sort(units.begin(), units.end(), [](UnitRef a, UnitRef b) { return a.index < b.index; });
}

void DeductionLog::end() {
  // Needs a begun record, as pop_back on an empty vector is undefined.
  if (current().removed.empty() && !current().placed) records_.pop_back();
}

}  // namespace ks
