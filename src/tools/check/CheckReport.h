#pragma once
// What `check` finds out about one puzzle file: its problems and its verdict, as plain data. The renderers
// (CheckText.h, CheckJson.h) turn it into words; nothing here prints or reads.

#include <string>
#include <vector>

#include "search/ExactSolver.h"

namespace ks {

enum class CheckVerdict { Unique, None, Multiple, GaveUp, LoadError };

// Only errors make a file fail.
enum class ProblemLevel { Error, Warning, Note };

enum class ProblemKind {
  LoadError,
  CellsInNoCage,
  NotConnected,
  TooManyCells,
  ImpossibleSum,
  CageNumberWithoutCell,
  TotalNot405,
  LeadingBlank,
  Import,  // what the import of another format left out or changed, e.g. a cage without a sum
};

struct CheckProblem {
  ProblemKind kind = ProblemKind::LoadError;
  ProblemLevel level = ProblemLevel::Error;
  std::string message;     // in the user's words
  std::vector<int> cells;  // cellIndex, in reading order
  std::vector<int> cages;
};

struct CheckReport {
  std::string file;
  CheckVerdict verdict = CheckVerdict::LoadError;
  std::vector<SolvedGrid> solutions;  // the first two found
  std::vector<CheckProblem> problems;
  double milliseconds = 0;  // the search alone
  long long nodes = 0;
  double timeoutSeconds = 0;  // as asked, for the gave-up line
  std::string whyNone;        // with no solution: what shows it without a search, when something does
};

// True when the file has exactly one solution and no layout error.
bool isGood(const CheckReport& report);

// The cells in which two solutions differ, in reading order.
std::vector<int> differingCells(const SolvedGrid& a, const SolvedGrid& b);

}  // namespace ks
