/*
 * Reads the command line into a ServeOptions and hands it to runHttpServer, whose result becomes
 * the exit status. CLI11 writes only the options that were given, so the defaults named in the
 * help texts come from ServeOptions itself and must be changed in both places.
 */
#include "tools/serve/ServeCommand.h"

#include <CLI/CLI.hpp>

#include "tools/SubCommandLine.h"
#include "tools/serve/HttpServer.h"

namespace ks {

int runServeCommand(int argc, const char* const* argv) {
  CLI::App app{"Serves a page to solve killer sudoku on in a browser, and its JSON API under /api/, until Ctrl+C.",
               "killer-sudoku serve"};
  ServeOptions options;
  app.add_option("--port", options.port, "Port to listen on; 0 picks a free one (default 8080)")
      ->check(CLI::Range(0, 65535));
  app.add_option("--bind", options.bindAddress, "Address to listen on (default 127.0.0.1, this machine only)");
  app.add_flag("--open", options.open, "Open the page in the browser");
  app.add_option("--workers", options.workers, "API requests answered at once (default: one per core)")
      ->check(CLI::Range(1, 256));
  // A status here means the command ends before any server starts.
  if (const std::optional<int> status = parseSubCommandLine(app, argc, argv)) return *status;
  return runHttpServer(options);
}

}  // namespace ks
