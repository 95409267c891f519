#pragma once
// `killer-sudoku grade PUZZLE... [--json] [--jobs N]`: the smallest switch sets that solve each puzzle.

namespace ks {

int runGradeCommand(int argc, const char* const* argv);

}  // namespace ks
