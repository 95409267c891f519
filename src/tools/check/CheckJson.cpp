/*
 * Copies a report into a JSON object and ends it with a line break. Cells are written by name and
 * solutions in reading order, so a reader of the output does not need the internal cell numbering.
 */
#include "tools/check/CheckJson.h"

#include <nlohmann/json.hpp>

#include "core/Cell.h"
#include "core/JsonText.h"
#include "tools/check/CheckWords.h"

namespace ks {

std::string reportAsJsonLine(const CheckReport& report) {
  // Created as an array, since a default json value is null and would stay so for a report without
  // problems.
  nlohmann::json problems = nlohmann::json::array();
  for (const CheckProblem& problem : report.problems) {
    nlohmann::json cells = nlohmann::json::array();
    for (int cell : problem.cells) cells.push_back(Cell::fromIndex(cell).name());
    problems.push_back({{"kind", kindWord(problem.kind)},
                        {"level", levelWord(problem.level)},
                        {"message", problem.message},
                        {"cells", cells},
                        {"cages", problem.cages}});
  }
  nlohmann::json solutions = nlohmann::json::array();
  for (const SolvedGrid& grid : report.solutions) solutions.push_back(readingOrder(grid));
  nlohmann::json line = {{"file", report.file},       {"verdict", verdictWord(report.verdict)},
                         {"solutions", solutions},    {"problems", problems},
                         {"ms", report.milliseconds}, {"nodes", report.nodes}};
  // The key is left out when there is no reason to give.
  if (!report.whyNone.empty()) line["why"] = report.whyNone;
  return jsonText(line) + "\n";
}

}  // namespace ks
