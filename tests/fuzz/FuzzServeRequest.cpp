// The input is one request to the server as its handling sees it: the first line is "METHOD PATH", an
// optional second line starting with "Origin: " gives that header, and the rest is the body. The request
// goes through the whole handling the server does (guards, routing, body parsing, the endpoint), and the
// answer must be one of the statuses the API promises, with a JSON object for a body, and an error message
// for every refusal. Only the endpoints that answer in microseconds are reached, so the fuzzer stays fast.
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "fuzz/FuzzTarget.h"
#include "tools/serve/RequestHandler.h"

namespace {

using ks::fuzz::require;

constexpr int kPort = 8080;

std::string_view takeLine(std::string_view& input) {
  const std::size_t end = input.find('\n');
  const std::string_view line = input.substr(0, end);
  input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
  return line;
}

bool slowEndpoint(std::string_view path) {
  return path.starts_with("/api/check") || path.starts_with("/api/grade") || path.starts_with("/api/generate");
}

}  // namespace

KS_FUZZ_TARGET("serve_request") {
  static ks::RequestHandler handler(ks::RequestGuard("127.0.0.1", kPort), ks::HandlerLimits{});
  std::string_view rest = input;
  const std::string_view first = takeLine(rest);
  const std::size_t blank = first.find(' ');
  ks::HttpRequest request;
  request.method = std::string(first.substr(0, blank));
  request.path = blank == std::string_view::npos ? "/" : std::string(first.substr(blank + 1));
  if (slowEndpoint(request.path)) return;
  request.host = "127.0.0.1:" + std::to_string(kPort);
  if (rest.starts_with("Origin: ")) request.origin = std::string(takeLine(rest).substr(8));
  request.body = std::string(rest);

  const ks::HttpResponse response = handler.handle(request);
  static const std::set<int> kStatuses{200, 400, 403, 404, 405, 413, 422, 501, 503};
  require(kStatuses.contains(response.status), "a status the API does not promise");
  if (!request.path.starts_with("/api/") && response.status == 200) return;  // the page's own files
  if (request.method == "HEAD" && response.status == 200) return;
  const nlohmann::json body = nlohmann::json::parse(response.body, nullptr, false);
  require(!body.is_discarded() && body.is_object(), "an answer that is no JSON object");
  if (response.status != 200)
    require(body.contains("error") && body["error"].is_string(), "a refusal without a reason");
}
