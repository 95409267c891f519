/*
 * Turns a grade, or the message of a failed load, into one line of text, either a table row or a
 * JSON object. Both forms share the same helpers for switch names, the cap on listed sets and the
 * rounding of times, so they agree on what they show. Each table row must fill the header's eleven
 * columns in order, whichever case it reports.
 */
#include "tools/grade/GradeOutput.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "core/JsonText.h"
#include "formats/FormatText.h"

namespace ks {

namespace {

constexpr std::size_t kListedSets = 20;
constexpr const char* kNotSolved = "not solved by the fourteen techniques";

// The names come in the order of the switch table, so equal sets read the same.
std::vector<std::string> namesOf(SwitchSet set) {
  std::vector<std::string> names;
  for (const SwitchInfo& info : kSwitchTable)
    if (contains(set, info.id)) names.emplace_back(switchName(info));
  return names;
}

std::string setText(SwitchSet set) {
  std::string text = "{";
  for (const std::string& name : namesOf(set)) {
    // The opening brace is one character, so a longer text already holds a name; an empty set
    // gives {}.
    if (text.size() > 1) text += ',';
    text += name;
  }
  text += '}';
  return text;
}

// Rounds to one decimal: 12.34 becomes 123.4, then 123, then 12.3.
double roundedMilliseconds(double ms) { return std::round(ms * 10) / 10; }

std::string millisecondsText(double ms) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", roundedMilliseconds(ms));
  return text;
}

// Why a row has no sets: the timeout, a puzzle on which all fourteen reach a contradiction (it has no
// solution), or one they leave unsolved.
std::string unsolvedWords(const PuzzleGrade& grade) {
  // The timeout is tested first because the result of a search cut short is not complete.
  if (grade.gaveUp) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%g", grade.timeoutSeconds);
    return std::string("gave up after ") + seconds + " s";
  }
  return grade.result.allOn.contradiction ? "contradiction" : kNotSolved;
}

std::span<const SwitchSet> listedSets(const GradeResult& result) {
  // The minimum keeps the count within the list, as first() requires: 25 sets give 20, 7 give 7.
  // The span points into the result, which must outlive it.
  return std::span(result.sets).first(std::min(result.sets.size(), kListedSets));
}

}  // namespace

std::string gradeTableHeader() {
  return "file\tsolved_all\tcandidates_left\tpasses\tmin_switches\tsets\tsets_total\tcommon\tsolves\tms\trating";
}

std::string gradeTableRow(const std::string& file, const PuzzleGrade& grade) {
  const GradeResult& result = grade.result;
  std::string row = printable(file) + "\t" + (result.allOn.solved ? "yes" : "no") + "\t" +
                    std::to_string(result.allOn.candidatesLeft) + "\t" + std::to_string(result.allOn.passes) + "\t";
  if (result.minSwitches) {
    std::string sets;
    for (SwitchSet set : listedSets(result)) {
      // Spaces part the sets and commas the names inside one, so the column can be split again.
      if (!sets.empty()) sets += ' ';
      sets += setText(set);
    }
    if (result.sets.size() > kListedSets) sets += " ...";
    row += std::to_string(*result.minSwitches) + "\t" + sets + "\t" + std::to_string(result.sets.size()) + "\t" +
           setText(result.common);
  } else {
    // Without a smallest size the reason stands in the sets column, with a total of 0, so the
    // later columns keep their places.
    row += "-\t" + unsolvedWords(grade) + "\t0\t-";
  }
  return row + "\t" + std::to_string(result.solves) + "\t" + millisecondsText(grade.milliseconds) + "\t" +
         std::to_string(grade.rating);
}

std::string gradeJsonLine(const std::string& file, const PuzzleGrade& grade) {
  const GradeResult& result = grade.result;
  // Made an array explicitly, because a default json value is null and would be written so when no
  // set is listed.
  nlohmann::json sets = nlohmann::json::array();
  for (SwitchSet set : listedSets(result)) sets.push_back(namesOf(set));
  const nlohmann::json line = {
      {"file", file},
      {"solved_all", result.allOn.solved},
      {"candidates_left", result.allOn.candidatesLeft},
      {"passes", result.allOn.passes},
      {"min_switches", result.minSwitches ? nlohmann::json(*result.minSwitches) : nlohmann::json(nullptr)},
      {"sets", sets},
      {"sets_total", result.sets.size()},
      {"common", result.minSwitches ? nlohmann::json(namesOf(result.common)) : nlohmann::json(nullptr)},
      {"solves", result.solves},
      {"contradiction", result.allOn.contradiction},
      {"gave_up", grade.gaveUp},
      {"ms", roundedMilliseconds(grade.milliseconds)},
      {"rating", grade.rating}};
  return jsonText(line);
}

std::string loadFailureTableRow(const std::string& file, const std::string& message) {
  // A tab or line end in a name or message would break the table; shown escaped, they cannot.
  return printable(file) + "\t-\t-\t-\t-\t" + printable(message) + "\t-\t-\t0\t-\t-";
}

std::string loadFailureJsonLine(const std::string& file, const std::string& message) {
  // The error key marks a failed load; the line of a grade has none.
  return jsonText(nlohmann::json{{"file", file}, {"error", message}});
}

}  // namespace ks
