#pragma once
// Who may talk to the server. It listens on the machine, so every program and every web page the user opens
// can reach it: a page of another site could aim a name it controls at 127.0.0.1 (DNS rebinding) and read the
// answers, or post to it from the user's browser. So a request must name the server itself in Host, and a
// POST that says where it comes from must come from the server's own page.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ks {

class RequestGuard {
 public:
  // The address the server is bound to (as given to --bind) and its port.
  RequestGuard(std::string_view bindAddress, int port);

  // Host must be one of the server's own names with its port: the bound address, and localhost and
  // 127.0.0.1 / [::1] when it is bound to loopback or to every address.
  bool hostAllowed(const std::optional<std::string>& host) const;
  // A POST without Origin (curl, scripts) is allowed; one with Origin must be http:// plus an allowed host.
  bool originAllowed(const std::optional<std::string>& origin) const;

 private:
  std::vector<std::string> hosts_;  // lower case, with the port
};

// Whether the text names a loopback address (127.0.0.0/8, ::1, localhost).
bool isLoopbackAddress(std::string_view address);

}  // namespace ks
