#pragma once
// Everything the server does with one request, without sockets: who may ask (RequestGuard), what is asked
// (the page's files or an API endpoint), the limits on size and on busy workers, and the headers every answer
// carries. The httplib binding (HttpServer.h) only turns its requests into HttpRequest and back.

#include <chrono>
#include <cstddef>
#include <semaphore>

#include "tools/serve/HttpExchange.h"
#include "tools/serve/PreparedPuzzles.h"
#include "tools/serve/RequestGuard.h"

namespace ks {

inline constexpr std::size_t kMaxRequestBytes = std::size_t{1} << 20;

struct HandlerLimits {
  int workers = 1;  // API requests answered at the same time
  // How long a request waits for a worker before it is turned away with 503.
  std::chrono::milliseconds workerWait{1000};
};

class RequestHandler {
 public:
  RequestHandler(RequestGuard guard, HandlerLimits limits);

  // Safe to call from many threads at once.
  HttpResponse handle(const HttpRequest& request);

 private:
  HttpResponse answerApi(const HttpRequest& request, std::string_view name);

  RequestGuard guard_;
  HandlerLimits limits_;
  std::counting_semaphore<> workers_;
  PreparedPuzzles puzzles_;
};

// The answer to a request refused before any handling: status and the reason as {"error": ...}.
HttpResponse errorResponse(int status, std::string_view message);

// The headers every answer carries (the page may run only its own scripts and styles).
const std::vector<std::pair<std::string, std::string>>& commonHeaders();

}  // namespace ks
