#pragma once
// `killer-sudoku check PUZZLE... [--json] [--timeout SECONDS]`: for each puzzle file, what is wrong with its
// layout and how many solutions it has (none, one, or more than one), in words or as one JSON object a line.

namespace ks {

int runCheckCommand(int argc, const char* const* argv);

}  // namespace ks
