#include "shell/SubCommands.h"

#include <array>

#include "shell/GradeCommand.h"

namespace ks {

namespace {

// One line per sub-command, in the order --help lists them.
constexpr std::array<SubCommand, 1> kSubCommands{{
    {"grade", "the smallest sets of technique switches that solve each puzzle", runGradeCommand},
}};

}  // namespace

std::span<const SubCommand> subCommands() { return kSubCommands; }

const SubCommand* findSubCommand(std::string_view name) {
  for (const SubCommand& command : kSubCommands)
    if (command.name == name) return &command;
  return nullptr;
}

}  // namespace ks
