#include "tools/generate/GeneratedReport.h"

#include <nlohmann/json.hpp>

#include "explain/SolveExplanation.h"
#include "formats/CagesFormat.h"

namespace ks {

namespace {

// From the first technique a beginner meets to the last; `hardest` is the latest of these a solve used.
constexpr std::array<Technique, kTechniqueCount> kEasiestFirst{
    Technique::NakedSingle,     Technique::HiddenSingle, Technique::Cage,
    Technique::Pointing,        Technique::Claiming,     Technique::InnieOutie,
    Technique::CageConfinement, Technique::NakedSubset,  Technique::HiddenSubset,
    Technique::XWing,           Technique::Swordfish,    Technique::Jellyfish};

SwitchSet reportedSwitches(const Target& target, std::optional<Level> level) {
  if (target.kind == Target::Kind::Switches) return target.switches;
  if (target.kind == Target::Kind::Level) return levelSwitches(target.level);
  if (level) return levelSwitches(*level);
  return kAllSwitches;
}

std::string solutionDigits(const SolvedGrid& grid) {
  std::string digits;
  for (int row = 0; row < kSide; ++row)
    for (int column = 0; column < kSide; ++column)
      digits += static_cast<char>('0' + grid[static_cast<std::size_t>(cellIndex(column, row))]);
  return digits;
}

}  // namespace

PuzzleReport reportOn(std::uint64_t seed, std::uint64_t index, const GeneratedPuzzle& made, const Target& target,
                      LogicCheck& logic) {
  PuzzleReport report{seed, index, made, panelLevelOf(made.puzzle, logic), {}, std::nullopt};
  SolverState& state = logic.state();
  logic.solves(made.puzzle, reportedSwitches(target, report.level));  // loads the puzzle and sets the switches
  const SolveExplanation explanation = explainSolve(state, 1);
  for (const DeductionRecord& record : explanation.records)
    ++report.techniqueUses[static_cast<std::size_t>(record.technique)];
  for (Technique technique : kEasiestFirst)
    if (report.techniqueUses[static_cast<std::size_t>(technique)] > 0) report.hardest = technique;
  return report;
}

Result<std::string> puzzleText(const PuzzleReport& report, FormatId format) {
  const FormatInfo& info = formatInfo(format);
  WriteResult written = info.write(report.made.puzzle);
  if (const FormatError* error = std::get_if<FormatError>(&written))
    return Error{"cannot write the puzzle as " + std::string(info.name) + ": " + error->message};
  std::string text = std::get<std::string>(written);
  if (!text.ends_with('\n')) text += '\n';
  return text;
}

std::string puzzleJsonLine(const PuzzleReport& report) {
  nlohmann::ordered_json line;
  line["seed"] = report.seed;
  line["index"] = report.index;
  const WriteResult cages = writeCages(report.made.puzzle);
  line["puzzle"] = std::holds_alternative<std::string>(cages) ? std::get<std::string>(cages) : std::string();
  line["solution"] = solutionDigits(report.made.solution);
  line["cages"] = report.made.puzzle.cageCount;
  line["rating"] = nullptr;  // the killer techniques' rating; this build has none
  line["level"] = report.level ? nlohmann::ordered_json(std::string(levelName(*report.level))) : nullptr;
  line["hardest"] = report.hardest ? nlohmann::ordered_json(std::string(techniqueName(*report.hardest))) : nullptr;
  nlohmann::ordered_json techniques = nlohmann::ordered_json::object();
  for (Technique technique : kEasiestFirst)
    if (const int uses = report.techniqueUses[static_cast<std::size_t>(technique)]; uses > 0)
      techniques[std::string(techniqueName(technique))] = uses;
  line["techniques"] = techniques;
  line["tries"] = report.made.tries;
  line["ms"] = std::round(report.made.milliseconds * 10) / 10;
  return line.dump();
}

}  // namespace ks
