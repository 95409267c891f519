#pragma once
// The thin binding of RequestHandler to cpp-httplib: listens, hands every request to the handler, and runs
// until SIGINT or SIGTERM.

#include <string>

namespace ks {

struct ServeOptions {
  std::string bindAddress = "127.0.0.1";
  int port = 8080;  // 0: any free port
  int workers = 0;  // 0: one per core
  bool open = false;
};

// Serves until SIGINT or SIGTERM; the exit status (0 after a signal, 1 when it cannot listen). Says the address
// on standard output once it listens.
int runHttpServer(const ServeOptions& options);

}  // namespace ks
