#pragma once
// `killer-sudoku print PUZZLE... -o FILE.pdf [--per-page 1|2|4|6] [--solutions]`: puzzles on A4 pages.

namespace ks {

int runPrintCommand(int argc, const char* const* argv);

}  // namespace ks
