#pragma once
// One request and its answer as the server's handling sees them: plain values, no sockets, so that the tests
// and the fuzz target call the same handling as the real server does.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ks {

struct HttpRequest {
  std::string method;  // "GET", "POST", ...
  std::string path;    // without the query
  std::optional<std::string> host;
  std::optional<std::string> origin;
  std::string body;
};

struct HttpResponse {
  int status = 200;
  std::string contentType;
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;  // beside the ones every answer carries
};

}  // namespace ks
