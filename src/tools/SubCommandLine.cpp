/*
 * CLI11 reports both help and bad input by exception, and each is turned into an exit status here.
 * CallForHelp must be caught first, because it derives from ParseError.
 */
#include "tools/SubCommandLine.h"

#include <cstdio>
#include <string>

#include "io/Output.h"

namespace ks {

std::optional<int> parseSubCommandLine(CLI::App& app, int argc, const char* const* argv) {
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    standardOutput().write(app.help());
    return standardOutput().exitStatus(0);
  } catch (const CLI::ParseError& error) {
    std::string reason = error.what();
    // A message of several lines is joined into one.
    for (char& ch : reason)
      if (ch == '\n') ch = ' ';
    std::fprintf(stderr, "%s: %s (see --help)\n", app.get_name().c_str(), reason.c_str());
    return 2;
  }
  return std::nullopt;
}

}  // namespace ks
