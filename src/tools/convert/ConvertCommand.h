#pragma once
// `killer-sudoku convert PUZZLE [--from FORMAT] --to FORMAT [-o FILE]`: the puzzle (a file, or "-" for
// standard input), read in the format its content has unless --from names one, written in the target format
// to standard output or FILE. Exit 0 written, 1 when the puzzle cannot be read, imported or written in that
// format (the reason on standard error), 2 for a command line it cannot use or output it cannot write.

#include <optional>
#include <string>

namespace ks {

struct ConvertOptions {
  std::string puzzle;
  std::optional<std::string> from;  // a format's name when set
  std::string to;                   // a format's name
  std::optional<std::string> output;
};

// The command line alone: nothing when the conversion should go ahead, else the exit status after help (0)
// or the one-line reason (2) was written.
std::optional<int> parseConvertOptions(int argc, const char* const* argv, ConvertOptions& options);

int runConvertCommand(int argc, const char* const* argv);

}  // namespace ks
