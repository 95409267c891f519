#pragma once
// The lines `killer-sudoku grade` prints: a tab-separated table with a header, or one JSON object per file.
// Both list at most 20 of the smallest solving sets; the total counts them all. The rating (solve/Rating.h)
// comes last in the table, so that the columns before it keep their places.

#include <string>

#include "tools/grade/GradeRun.h"

namespace ks {

std::string gradeTableHeader();
std::string gradeTableRow(const std::string& file, const PuzzleGrade& grade);
std::string gradeJsonLine(const std::string& file, const PuzzleGrade& grade);

// A file that did not load: its name and the loading message in place of a grade.
std::string loadFailureTableRow(const std::string& file, const std::string& message);
std::string loadFailureJsonLine(const std::string& file, const std::string& message);

}  // namespace ks
