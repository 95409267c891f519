#pragma once
// `killer-sudoku grade PUZZLE... [--json] [--jobs N] [--timeout SECONDS]`: the smallest switch sets that solve each
// puzzle.

#include <optional>
#include <string>
#include <vector>

namespace ks {

struct GradeOptions {
  std::vector<std::string> files;
  bool json = false;
  int jobs = 0;                          // 1..1024
  std::optional<double> timeoutSeconds;  // per puzzle, above 0 when set
};

// The command line alone: nothing when the grading should go ahead, else the exit status after help (0) or
// the one-line reason (2) was written.
std::optional<int> parseGradeOptions(int argc, const char* const* argv, GradeOptions& options);

int runGradeCommand(int argc, const char* const* argv);

}  // namespace ks
