/*
 * Turns a SolveReport, or a loading error, into one line of output without printing it. The table
 * row and the JSON object draw on the same helpers for technique names and times, so both forms
 * show the same figures. The JSON uses ordered_json, which keeps keys in the order they are
 * assigned, so moving an assignment changes the output.
 */
#include "tools/solve/SolveOutput.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "core/DigitText.h"
#include "explain/SolveExplanation.h"

namespace ks {

namespace {

// Two decimals, so 12.346 gives "12.35".
std::string milliseconds(double ms) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", ms);
  return text;
}

// "cage-permutations 3, cage 40": the techniques used, in their order, with their counts.
std::string usesText(const TechniqueUses& uses) {
  std::string out;
  for (int t = 0; t < kTechniqueCount; ++t) {
    // Unused techniques are left out; if none was used the text is empty and the table's last
    // column is blank.
    if (uses[static_cast<std::size_t>(t)] == 0) continue;
    if (!out.empty()) out += ", ";
    out.append(techniqueName(static_cast<Technique>(t)))
        .append(" ")
        .append(std::to_string(uses[static_cast<std::size_t>(t)]));
  }
  return out;
}

// A dash stands for no technique, which keeps the column filled in the table; solveJson writes
// null instead.
std::string hardestText(const SolveReport& report) {
  return report.hardest ? std::string(techniqueName(*report.hardest)) : std::string("-");
}

}  // namespace

std::string loadFailureRow(const std::string& file, const std::string& message) {
  return file + "\tunreadable\t" + message;
}

std::string loadFailureJson(const std::string& file, const std::string& message) {
  nlohmann::ordered_json out;
  out["file"] = file;
  out["error"] = message;
  return out.dump();
}

std::string solveTableHeader() { return "file\tsolved\tcandidates\tsteps\thardest\trating\tms\ttechniques"; }

// The columns must stay in the order of solveTableHeader, since nothing else ties the two
// together.
std::string solveTableRow(const std::string& file, const SolveReport& report) {
  std::string out = file;
  out.append("\t").append(report.solved ? "yes" : "no");
  out.append("\t").append(std::to_string(report.candidatesLeft));
  out.append("\t").append(std::to_string(report.steps));
  out.append("\t").append(hardestText(report));
  out.append("\t").append(std::to_string(report.rating));
  out.append("\t").append(milliseconds(report.milliseconds));
  out.append("\t").append(usesText(report.uses));
  return out;
}

nlohmann::ordered_json solveJson(const std::string& file, const SolveReport& report) {
  nlohmann::ordered_json out;
  out["file"] = file;
  out["solved"] = report.solved;
  out["candidates_left"] = report.candidatesLeft;
  // Made an array explicitly, as a default JSON value would print as null if nothing were added;
  // techniques below is made an object for the same reason, and prints as {} when no technique was
  // used.
  nlohmann::ordered_json candidates = nlohmann::ordered_json::array();
  for (DigitMask open : report.open) candidates.push_back(digitText(open));
  out["candidates"] = candidates;
  out["steps"] = report.steps;
  nlohmann::ordered_json techniques = nlohmann::ordered_json::object();
  for (int t = 0; t < kTechniqueCount; ++t)
    if (report.uses[static_cast<std::size_t>(t)] != 0)
      techniques[std::string(techniqueName(static_cast<Technique>(t)))] = report.uses[static_cast<std::size_t>(t)];
  out["techniques"] = techniques;
  out["hardest"] = report.hardest ? nlohmann::ordered_json(hardestText(report)) : nlohmann::ordered_json(nullptr);
  out["rating"] = report.rating;
  // Goes through the table's text to round: 12.34567 becomes "12.35" and then the number 12.35.
  out["ms"] = std::stod(milliseconds(report.milliseconds));
  return out;
}

std::string solveJsonLine(const std::string& file, const SolveReport& report) { return solveJson(file, report).dump(); }

}  // namespace ks
