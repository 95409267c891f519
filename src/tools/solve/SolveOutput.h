#pragma once
// The lines `killer-sudoku solve` prints: a tab-separated table with a header, or one JSON object per file.

#include <string>

#include <nlohmann/json.hpp>

#include "tools/solve/SolveReport.h"

namespace ks {

std::string solveTableHeader();
std::string solveTableRow(const std::string& file, const SolveReport& report);
nlohmann::ordered_json solveJson(const std::string& file, const SolveReport& report);
std::string solveJsonLine(const std::string& file, const SolveReport& report);
// A file that did not load: its name and the loading message in place of the figures.
std::string loadFailureRow(const std::string& file, const std::string& message);
std::string loadFailureJson(const std::string& file, const std::string& message);

}  // namespace ks
