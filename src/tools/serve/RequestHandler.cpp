/*
 * Takes one HttpRequest through a fixed row of checks to one HttpResponse: first the host, then
 * the body size, then the path prefix, which decides between a page asset and an API endpoint. The
 * API path looks at the endpoint name, method, origin and JSON body before it waits for a worker,
 * so a request refused by those checks uses no worker. The worker semaphore and the kept puzzles
 * belong to the handler and are shared by its concurrent calls.
 */
#include "tools/serve/RequestHandler.h"

#include <nlohmann/json.hpp>

#include "tools/serve/ApiEndpoints.h"
#include "tools/serve/PageAssets.h"

namespace ks {

namespace {

constexpr std::string_view kApiPrefix = "/api/";
// A page solves one puzzle again and again; a few pages, or a script's few puzzles, at once.
constexpr std::size_t kKeptPuzzles = 16;
// With the charset named, cpp-httplib leaves the answers uncompressed: its brotli at full strength takes far
// longer than the answer itself (some 30 ms for a solve's records).
constexpr const char* kJson = "application/json; charset=utf-8";

// Releases the worker taken for a request however the request ends.
class WorkerTaken {
 public:
  // Takes over a permit that is already acquired, so construct it only after a successful acquire;
  // otherwise the destructor would add a permit that nobody took.
  explicit WorkerTaken(std::counting_semaphore<>& workers) : workers_(workers) {}
  ~WorkerTaken() { workers_.release(); }
  // A copy would release the same permit a second time and let more requests run at once than the
  // limit allows.
  WorkerTaken(const WorkerTaken&) = delete;
  WorkerTaken& operator=(const WorkerTaken&) = delete;

 private:
  std::counting_semaphore<>& workers_;
};

HttpResponse wrongMethod(std::string allowed) {
  HttpResponse response = errorResponse(405, "method not allowed; use " + allowed);
  // The move comes last because the message above still reads the text.
  response.headers.emplace_back("Allow", std::move(allowed));
  return response;
}

HttpResponse answerPage(const HttpRequest& request) {
  const std::optional<PageAsset> asset = findPageAsset(request.path);
  if (!asset) return errorResponse(404, "no such page: " + request.path);
  // An unknown path gets 404 whatever its method; 405 is for assets that exist.
  if (request.method != "GET" && request.method != "HEAD") return wrongMethod("GET, HEAD");
  HttpResponse response;
  response.contentType = std::string(asset->contentType);
  // HEAD gets the same status and content type as GET but leaves the body empty.
  if (request.method == "GET") response.body = std::string(asset->bytes);
  return response;
}

}  // namespace

HttpResponse errorResponse(int status, std::string_view message) {
  HttpResponse response;
  response.status = status;
  response.contentType = kJson;
  // Messages can quote the request's path, which need not be valid UTF-8; with the replace handler
  // dump puts in a replacement character where it would otherwise throw.
  response.body = nlohmann::json{{"error", message}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return response;
}

const std::vector<std::pair<std::string, std::string>>& commonHeaders() {
  static const std::vector<std::pair<std::string, std::string>> headers{
      {"Content-Security-Policy",
       "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self' data: blob:; connect-src 'self'; "
       "base-uri 'none'; form-action 'none'; frame-ancestors 'none'"},
      {"X-Content-Type-Options", "nosniff"},
      {"X-Frame-Options", "DENY"},
      {"Referrer-Policy", "no-referrer"},
      {"Cache-Control", "no-store"},
  };
  return headers;
}

// A worker count of zero or less becomes 1, since a semaphore starting at 0 would turn every API
// request away with 503.
RequestHandler::RequestHandler(RequestGuard guard, HandlerLimits limits)
    : guard_(std::move(guard)), limits_(limits), workers_(std::max(1, limits.workers)), puzzles_(kKeptPuzzles) {}

HttpResponse RequestHandler::handle(const HttpRequest& request) {
  if (!guard_.hostAllowed(request.host)) return errorResponse(403, "this server answers only to its own address");
  // A body of exactly 1048576 bytes still passes.
  if (request.body.size() > kMaxRequestBytes) return errorResponse(413, "the body is larger than 1 MiB");
  // For "/api/x" the name is "x", a view into request.path; "/api" without the final slash is
  // looked up as a page.
  if (request.path.starts_with(kApiPrefix))
    return answerApi(request, std::string_view(request.path).substr(kApiPrefix.size()));
  return answerPage(request);
}

HttpResponse RequestHandler::answerApi(const HttpRequest& request, std::string_view name) {
  const ApiEndpoint* endpoint = findApiEndpoint(name);
  if (!endpoint) return errorResponse(404, "no such endpoint: " + request.path);
  if (request.method != "POST") return wrongMethod("POST");
  if (!guard_.originAllowed(request.origin)) return errorResponse(403, "requests from other sites are refused");
  ApiResult<nlohmann::json> body = parseRequestBody(request.body);
  if (!body.ok()) return errorResponse(body.error().status, body.error().message);

  if (!workers_.try_acquire_for(limits_.workerWait)) {
    HttpResponse busy = errorResponse(503, "all workers are busy; try again");
    busy.headers.emplace_back("Retry-After", "1");
    return busy;
  }
  // From here each way out, an exception included, gives the worker back; the answer is turned
  // into text while it is still held.
  WorkerTaken taken(workers_);
  ApiResult<nlohmann::json> answer = endpoint->answer(body.value(), puzzles_);
  if (!answer.ok()) return errorResponse(answer.error().status, answer.error().message);
  HttpResponse response;
  response.contentType = kJson;
  response.body = answer.value().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return response;
}

}  // namespace ks
