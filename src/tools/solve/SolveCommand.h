#pragma once

namespace ks {

// killer-sudoku solve PUZZLE... [--logic L] [--switches SET] [--json] [--explain] [--jobs N]
int runSolveCommand(int argc, const char* const* argv);

}  // namespace ks
