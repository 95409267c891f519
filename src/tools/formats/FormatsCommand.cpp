#include "tools/formats/FormatsCommand.h"

#include <string>

#include <CLI/CLI.hpp>

#include "formats/FormatTable.h"
#include "io/Output.h"
#include "tools/SubCommandLine.h"

namespace ks {

int runFormatsCommand(int argc, const char* const* argv) {
  CLI::App app{"Lists the puzzle formats, one example each; a PUZZLE in any of them is recognised by its content.",
               "killer-sudoku formats"};
  if (std::optional<int> early = parseSubCommandLine(app, argc, argv)) return *early;
  std::string text;
  for (const FormatInfo& format : formatTable()) {
    std::string name(format.name);
    name.resize(12, ' ');
    text += name + std::string(format.example) + "\n";
  }
  standardOutput().write(text);
  return standardOutput().exitStatus(0);
}

}  // namespace ks
