/*
 * Prints the table of puzzle formats, as aligned text or as one JSON object per line. The whole
 * listing is built in one string and written once, after the command line has been accepted.
 */
#include "tools/formats/FormatsCommand.h"

#include <string>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "core/JsonText.h"
#include "formats/FormatTable.h"
#include "io/Output.h"
#include "tools/SubCommandLine.h"

namespace ks {

int runFormatsCommand(int argc, const char* const* argv) {
  CLI::App app{"Lists the puzzle formats, one example each; a PUZZLE in any of them is recognised by its content.",
               "killer-sudoku formats"};
  bool json = false;
  app.add_flag("--json", json, "One JSON object per format and line: name, example");
  if (std::optional<int> early = parseSubCommandLine(app, argc, argv)) return *early;
  std::string text;
  for (const FormatInfo& format : formatTable()) {
    if (json) {
      // ordered_json keeps the keys as inserted, so name stays before example.
      text += jsonText(nlohmann::ordered_json{{"name", format.name}, {"example", format.example}}) + "\n";
      continue;
    }
    std::string name(format.name);
    // Pads the name to a 12-character column. resize also cuts longer text, so names must stay
    // under 12 characters to remain whole with a gap behind them.
    name.resize(12, ' ');
    text += name + std::string(format.example) + "\n";
  }
  standardOutput().write(text);
  return standardOutput().exitStatus(ExitStatus::Ok);
}

}  // namespace ks
