#pragma once
// `killer-sudoku convert PUZZLE [--from FORMAT] --to FORMAT [-o FILE]`: the puzzle (a file, or "-" for
// standard input), read in the format its content has unless --from names one, written in the target format
// to standard output or FILE. Exit 0 written, 1 when the puzzle cannot be read, imported or written in that
// format (the reason on standard error), 2 for a command line it cannot use or output it cannot write.

namespace ks {

int runConvertCommand(int argc, const char* const* argv);

}  // namespace ks
