/*
 * Turns a finished hint into one JSON object. hintJson() has small helpers convert the breaks,
 * mistakes and steps, takes the text from hintText() and adds the position through progressJson().
 * Keys keep the order in which they are assigned, and a field that does not apply is null rather
 * than left out, so readers find the same keys each time.
 */
#include "tools/hint/HintJson.h"

#include "core/Cell.h"
#include "core/DigitText.h"
#include "explain/CellNames.h"
#include "explain/ExplanationJson.h"
#include "formats/Progress.h"
#include "tools/hint/HintText.h"
#include "tools/hint/StepWords.h"

namespace ks {

namespace {

using json = nlohmann::ordered_json;

// A repeat in a row has a unit but null for cage and sum; a repeat in a cage has these two
// instead. The total of a full cage appears only in the message.
json breakJson(const RuleBreak& broken) {
  json out;
  out["kind"] = breakKindName(broken.kind);
  out["cells"] = cellArray(broken.cells);
  out["digit"] = broken.kind == BreakKind::Repeat ? json(broken.digit) : json(nullptr);
  out["unit"] = broken.unit.kind != UnitKind::None ? json(unitName(broken.unit)) : json(nullptr);
  out["cage"] = broken.cage != 0 ? json(broken.cage) : json(nullptr);
  out["sum"] = broken.cage != 0 ? json(broken.sum) : json(nullptr);
  out["message"] = ruleBreakText(broken);
  return out;
}

// Gives the wrong digit or the notes, never the digit that belongs in the cell.
json mistakeJson(const Mistake& mistake) {
  json out;
  out["kind"] = mistakeKindName(mistake.kind);
  out["cell"] = Cell::fromIndex(mistake.cell).name();
  out["digit"] = mistake.kind == MistakeKind::WrongDigit ? json(mistake.digit) : json(nullptr);
  out["notes"] = mistake.kind == MistakeKind::LostDigit ? digitArray(mistake.notes) : json(nullptr);
  return out;
}

std::string_view solutionName(SolutionCheck check) {
  switch (check) {
    case SolutionCheck::Unique: return "unique";
    case SolutionCheck::None: return "none";
    case SolutionCheck::Several: return "multiple";
    case SolutionCheck::GaveUp: return "gave-up";
  }
  return {};
}

json stepJson(const std::optional<DeductionRecord>& step) { return step ? recordJson(1, *step) : json(nullptr); }

}  // namespace

json progressJson(const Progress& progress) {
  std::string placed;
  json candidates = json::array();
  // Rows run in the outer loop because cell indexes go down the columns, so counting indexes
  // upwards would not give reading order.
  for (int row = 0; row < kSide; ++row)
    for (int column = 0; column < kSide; ++column) {
      const auto cell = static_cast<std::size_t>(cellIndex(column, row));
      placed += static_cast<char>('0' + progress.placed[cell]);
      // A placed cell is listed with its digit alone, whatever notes it still has.
      const DigitMask open = progress.placed[cell] != 0 ? digitBit(progress.placed[cell]) : progress.notes[cell];
      candidates.push_back(digitText(open));
    }
  return {{"placed", placed}, {"candidates", candidates}, {"grid", writePencilMarkGrid(progress)}};
}

json hintJson(const Hint& hint, int level, bool applied) {
  json out;
  json breaks = json::array();
  for (const RuleBreak& broken : hint.breaks) breaks.push_back(breakJson(broken));
  out["breaks"] = breaks;
  out["solution"] = solutionName(hint.solution);
  json mistakes = json::array();
  for (const Mistake& mistake : hint.mistakes) mistakes.push_back(mistakeJson(mistake));
  out["mistakes"] = mistakes;
  out["solved"] = hint.solved;
  out["level"] = level;
  out["text"] = hintText(hint, level);
  out["step"] = stepJson(hint.step);
  out["stronger"] = stepJson(hint.stronger);
  json progress = progressJson(applied ? hint.after : hint.before);
  // Applying was asked for and there was a step; a stronger step is reported but never applied.
  progress["applied"] = applied && hint.step.has_value();
  out["progress"] = progress;
  return out;
}

}  // namespace ks
