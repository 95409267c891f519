/*
 * Solves a finished puzzle again to describe it, then renders that description. reportOn first
 * finds the easiest level that solves the puzzle, then runs one solve chosen from the target and
 * takes the technique counts, hardest technique and rating from it. The two writers only read the
 * resulting report, so they solve nothing themselves.
 */
#include "tools/generate/GeneratedReport.h"

#include <nlohmann/json.hpp>

#include "explain/SolveExplanation.h"
#include "tools/solve/SolveReport.h"

namespace ks {

namespace {

// The found level matters only for Kind::Needs and Kind::Unique; the other kinds name their own
// solve. When no level solves the puzzle, those two fall back to the whole killer tier, with
// nothing left out.
SolveSpec reportedSolve(const Target& target, std::optional<Level> level) {
  if (target.kind == Target::Kind::Switches) return SolveSpec{Logic::Panel, target.switches};
  if (target.kind == Target::Kind::Level) return levelSolve(target.level, target.logic);
  if (target.kind == Target::Kind::TierNeeds) return SolveSpec{target.logic, kAllSwitches};
  if (level) return levelSolve(*level, target.logic);
  return SolveSpec{Logic::Killer, kAllSwitches};
}

std::string solutionDigits(const SolvedGrid& grid) {
  std::string digits;
  // Writes 81 digits row by row from the top, going through cellIndex because the grid has its own
  // cell order.
  for (int row = 0; row < kSide; ++row)
    for (int column = 0; column < kSide; ++column)
      digits += static_cast<char>('0' + grid[static_cast<std::size_t>(cellIndex(column, row))]);
  return digits;
}

}  // namespace

PuzzleReport reportOn(std::uint64_t seed, std::uint64_t index, const GeneratedPuzzle& made, const Target& target,
                      LogicCheck& logic) {
  PuzzleReport report{seed, index, made, levelOf(made.puzzle, logic, target.logic), {}, std::nullopt, 0};
  const SolveSpec solve = reportedSolve(target, report.level);
  const SolveReport used = solveAndReport(made.puzzle, solve.logic, solve.switches, solve.tierLeftOut);
  report.techniqueUses = used.uses;
  report.hardest = used.hardest;
  report.rating = used.rating;
  return report;
}

Result<std::string> puzzleText(const PuzzleReport& report, FormatId format) {
  const FormatInfo& info = formatInfo(format);
  WriteResult written = info.write(report.made.puzzle);
  if (!written.ok()) return Error{"cannot write the puzzle as " + std::string(info.name) + ": " + written.error()};
  std::string text = std::move(written).value();
  if (!text.ends_with('\n')) text += '\n';
  return text;
}

std::string puzzleJsonLine(const PuzzleReport& report) {
  // The ordered kind keeps the keys in the order they are set below; the plain json type would
  // sort them by name.
  nlohmann::ordered_json line;
  line["seed"] = report.seed;
  line["index"] = report.index;
  const WriteResult cages = formatInfo(FormatId::Cages).write(report.made.puzzle);
  // A failed write leaves an empty puzzle text, and the line still appears with its other figures.
  line["puzzle"] = cages.ok() ? cages.value() : std::string();
  line["solution"] = solutionDigits(report.made.solution);
  line["cages"] = report.made.puzzle.cageCount;
  line["rating"] = report.rating;
  line["level"] = report.level ? nlohmann::ordered_json(std::string(levelName(*report.level))) : nullptr;
  line["hardest"] = report.hardest ? nlohmann::ordered_json(std::string(techniqueName(*report.hardest))) : nullptr;
  nlohmann::ordered_json techniques = nlohmann::ordered_json::object();
  // Techniques the solve did not use are left out, so a missing name means zero uses.
  for (int t = 0; t < kTechniqueCount; ++t)
    if (const int uses = report.techniqueUses[static_cast<std::size_t>(t)]; uses > 0)
      techniques[std::string(techniqueName(static_cast<Technique>(t)))] = uses;
  line["techniques"] = techniques;
  line["tries"] = report.made.tries;
  // Keeps one decimal: 12.34 becomes 123.4, then 123, then 12.3.
  line["ms"] = std::round(report.made.milliseconds * 10) / 10;
  return line.dump();
}

}  // namespace ks
