#include "shell/SubCommands.h"

#include <array>

namespace ks {

namespace {

// One line per sub-command, in the order --help lists them.
constexpr std::array<SubCommand, 0> kSubCommands{{}};

}  // namespace

std::span<const SubCommand> subCommands() { return kSubCommands; }

const SubCommand* findSubCommand(std::string_view name) {
  for (const SubCommand& command : kSubCommands)
    if (command.name == name) return &command;
  return nullptr;
}

}  // namespace ks
