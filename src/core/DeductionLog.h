#pragma once
// The sink of an explained solve: keeps one DeductionRecord per elementary deduction, in the order the
// techniques make them. The techniques give cells and units as they see them, on the board as it stands
// (possibly turned); the log turns them back to the board as stored, using the state's count of quarter turns.

#include <vector>

#include "core/DeductionRecord.h"
#include "core/SolverState.h"

namespace ks {

class DeductionLog {
 public:
  static constexpr bool kRecords = true;

  explicit DeductionLog(const SolverState& state) : state_(state) {}

  void startPass(int pass) { pass_ = pass; }
  int passes() const { return pass_; }

  // Starts the record of one deduction; its guard is guardOf(technique, size) until the technique says more.
  DeductionRecord& begin(Technique technique, int size = 0);
  // The cell of the board as stored that stands at `cell` of the board as it is turned now.
  int storedCell(int cell) const;
  void addCell(int cell) { current().cells.push_back(static_cast<std::uint8_t>(storedCell(cell))); }
  // Column, row or box of the board as it stands now, as a unit of the board as stored.
  UnitRef columnUnit(int column) const;
  UnitRef rowUnit(int row) const;
  UnitRef boxUnitOf(int cell) const;

  void noteFall(int cell, DigitMask lost);
  // The digit placed in `cell`; placement reports the falls of the cell's other digits itself.
  void notePlacement(int cell, int digit);
  // Keeps the record when it changed something; a pattern that removed nothing is no reason for anything.
  void end();
  // Units of a set in ascending order of the board as stored (a turned board lists them the other way round).
  static void sortUnits(std::vector<UnitRef>& units);

  const std::vector<DeductionRecord>& records() const { return records_; }

 private:
  DeductionRecord& current() { return records_.back(); }
  UnitRef lineThrough(int first, int second) const;

  const SolverState& state_;
  int pass_ = 0;
  std::vector<DeductionRecord> records_;
};

}  // namespace ks
