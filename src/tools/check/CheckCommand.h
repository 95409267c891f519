#pragma once
// `killer-sudoku check PUZZLE... [--json] [--timeout SECONDS]`: for each puzzle file, what is wrong with its
// layout and how many solutions it has (none, one, or more than one), in words or as one JSON object a line.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Puzzle.h"
#include "search/ExactSolver.h"

namespace ks {

struct CheckProblem {
  std::string kind;        // a fixed word for programs, e.g. "not-connected"
  std::string level;       // "error", "warning" or "note"; only errors make a file fail
  std::string message;     // in the user's words
  std::vector<int> cells;  // cellIndex
  std::vector<int> cages;
};

struct CheckReport {
  std::string file;
  std::string verdict;  // unique, none, multiple, gave-up or load-error
  std::vector<SolvedGrid> solutions;
  std::vector<CheckProblem> problems;
  double milliseconds = 0;  // the search alone
  long long nodes = 0;
  double timeoutSeconds = 0;  // as asked, for the gave-up line
};

// Loads, examines and searches one puzzle file; the timeout (seconds) bounds the search.
CheckReport checkPuzzleFile(const std::string& path, std::optional<double> timeoutSeconds);

// The same for a puzzle already loaded, reported under `name`.
CheckReport checkPuzzle(const std::string& name, const Puzzle& puzzle, std::optional<double> timeoutSeconds);
// The report of a file that did not load.
CheckReport loadErrorReport(const std::string& name, const std::string& message);

// True when the file has exactly one solution and no layout error.
bool isGood(const CheckReport& report);

std::string reportForPeople(const CheckReport& report);
nlohmann::json reportAsJson(const CheckReport& report);
std::string reportAsJsonLine(const CheckReport& report);

int runCheckCommand(int argc, const char* const* argv);

}  // namespace ks
