#pragma once
// The tools around the interactive program: `killer-sudoku NAME ARGS...`. Each sub-command is one entry of
// this table and one run function in a file of its own; main() dispatches on the first argument.

#include <span>
#include <string_view>

namespace ks {

struct SubCommand {
  std::string_view name;
  std::string_view summary;  // one line for --help
  // argv[0] is the sub-command's name; the result is the exit status (0 good, 1 a bad file or result,
  // 2 a command line it cannot use).
  int (*run)(int argc, const char* const* argv);
};

std::span<const SubCommand> subCommands();

// The sub-command that the first argument names, if any.
const SubCommand* findSubCommand(std::string_view name);

}  // namespace ks
