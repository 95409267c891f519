#pragma once
// `killer-sudoku check PUZZLE... [--json] [--timeout SECONDS]`: for each puzzle file, what is wrong with its
// layout and how many solutions it has (none, one, or more than one), in words or as one JSON object a line.

#include <optional>
#include <string>
#include <vector>

namespace ks {

struct CheckOptions {
  std::vector<std::string> files;
  bool json = false;
  std::optional<double> timeoutSeconds;  // above 0 when set
};

// The command line alone: nothing when the check should go ahead, else the exit status after help (Ok) or
// the one-line reason (Usage) was written.
std::optional<int> parseCheckOptions(int argc, const char* const* argv, CheckOptions& options);

int runCheckCommand(int argc, const char* const* argv);

}  // namespace ks
