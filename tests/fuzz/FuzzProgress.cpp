// The input bytes are a user's progress in any form. A refusal is one line; a progress read holds digits 1..9
// and notes of digits 1..9 only, and its pencil-mark grid reads back as the same position. The position then
// goes through what a hint does with it short of the exact solve: the rule breaks and the next step, whose
// changes must be candidates that were open.
#include <bit>
#include <string_view>

#include "formats/Progress.h"
#include "fuzz/FuzzTarget.h"
#include "solve/NextStep.h"
#include "solve/Position.h"
#include "tools/hint/RuleBreaks.h"

namespace {

using ks::fuzz::require;

// The nine boxes as cages of 45: a puzzle of its own, so a progress in f-puzzles form can fit or not.
ks::Puzzle boxCages() {
  ks::Puzzle puzzle;
  for (int column = 0; column < ks::kSide; ++column)
    for (int row = 0; row < ks::kSide; ++row) puzzle.cageMap.set(column, row, 1 + 3 * (row / 3) + column / 3);
  puzzle.cageCount = ks::kSide;
  for (int cage = 1; cage <= ks::kSide; ++cage) puzzle.cageSums[cage] = 45;
  return puzzle;
}

void checkRoundTrip(const ks::Progress& progress) {
  const ks::Result<ks::Progress> back = ks::readProgress(ks::writePencilMarkGrid(progress), nullptr);
  require(back.ok(), "a written pencil-mark grid does not read back");
  for (int cell = 0; cell < ks::kCells; ++cell) {
    const int placed = progress.placed[cell];
    const ks::DigitMask notes = progress.notes[cell] != 0 ? progress.notes[cell] : ks::kAllDigits;
    const bool single = placed == 0 && ks::digitCount(notes) == 1;
    if (placed != 0 || single)
      require(back.value().placed[cell] == (single ? std::countr_zero(notes) : placed),
              "a placed digit changed on its way through the pencil-mark grid");
    else
      require(back.value().notes[cell] == notes, "notes changed on their way through the pencil-mark grid");
  }
}

void checkStep(const ks::Puzzle& puzzle, const ks::Progress& progress) {
  ks::SolverState state = ks::stateFromProgress(puzzle, progress);
  ks::findRuleBreaks(state);
  const std::optional<ks::DeductionRecord> step = ks::nextStep(state, ks::Logic::Panel);
  if (!step) return;
  for (const ks::CellDigits& entry : step->removed)
    require((state.cube.openCells()[entry.cell] & entry.digits) == entry.digits, "a step removes what was not open");
  ks::applyStep(state, *step);
}

}  // namespace

KS_FUZZ_TARGET("progress") {
  static const ks::Puzzle puzzle = boxCages();
  for (const ks::Puzzle* against : {static_cast<const ks::Puzzle*>(nullptr), &puzzle}) {
    const ks::Result<ks::Progress> read = ks::readProgress(input, against);
    if (!read.ok()) {
      require(!read.error().empty() && read.error().find('\n') == std::string::npos, "a refusal is not one line");
      continue;
    }
    const ks::Progress& progress = read.value();
    for (int cell = 0; cell < ks::kCells; ++cell) {
      require(progress.placed[cell] <= 9, "a placed digit above 9");
      require((progress.notes[cell] & ~ks::kAllDigits) == 0, "a note that is no digit 1..9");
      require(progress.placed[cell] == 0 || progress.notes[cell] == 0, "a placed cell with notes");
    }
    checkRoundTrip(progress);
    checkStep(puzzle, progress);
  }
}
