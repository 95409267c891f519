#pragma once
// The command line of a sub-command, parsed the same way for all: --help to standard output with status 0, a
// line it cannot use as one line on standard error with status 2.

#include <optional>

#include <CLI/CLI.hpp>

namespace ks {

// Nothing when the options were read; otherwise the exit status, after help or the reason was written.
std::optional<int> parseSubCommandLine(CLI::App& app, int argc, const char* const* argv);

}  // namespace ks
