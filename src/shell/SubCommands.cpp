#include "shell/SubCommands.h"

#include <array>

#include "shell/CheckCommand.h"

namespace ks {

namespace {

// One line per sub-command, in the order --help lists them.
constexpr std::array kSubCommands{
    SubCommand{"check", "check puzzle files: layout problems and the number of solutions", runCheckCommand},
};

}  // namespace

std::span<const SubCommand> subCommands() { return kSubCommands; }

const SubCommand* findSubCommand(std::string_view name) {
  for (const SubCommand& command : kSubCommands)
    if (command.name == name) return &command;
  return nullptr;
}

}  // namespace ks
