#include "tools/serve/HttpServer.h"

#include <httplib.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <pthread.h>
#include <signal.h>
#include <spawn.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>

#include "tools/grade/SolvePool.h"
#include "tools/serve/RequestHandler.h"

extern char** environ;

namespace ks {

namespace {

// Connections served at once; each holds a thread only while it talks, the solving is bounded by the workers.
constexpr std::size_t kConnectionThreads = 64;
// Room for 64 clients that connect in the same instant, with some to spare; the library's own backlog is 5.
constexpr int kListenBacklog = 128;
constexpr int kMallocArenas = 4;

std::optional<std::string> headerOf(const httplib::Request& request, const char* name) {
  if (!request.has_header(name)) return std::nullopt;
  return request.get_header_value(name);
}

HttpRequest requestOf(const httplib::Request& request) {
  return HttpRequest{request.method, request.path, headerOf(request, "Host"), headerOf(request, "Origin"),
                     request.body};
}

void fill(httplib::Response& to, const HttpResponse& from) {
  to.status = from.status;
  for (const auto& [name, value] : from.headers) to.set_header(name, value);
  to.set_content(from.body, from.contentType);
}

// The library answers some requests itself (too large, unreadable); they get the handler's error body too.
httplib::Server::HandlerResponse answerLibraryError(const httplib::Request&, httplib::Response& response) {
  if (response.body.empty()) {
    const HttpResponse error = errorResponse(
        response.status, response.status == 413 ? "the body is larger than 1 MiB" : "the request cannot be read");
    response.set_content(error.body, error.contentType);
  }
  return httplib::Server::HandlerResponse::Handled;
}

std::string urlOf(const std::string& address, int port) {
  const bool v6 = address.find(':') != std::string::npos;
  return "http://" + (v6 ? "[" + address + "]" : address) + ":" + std::to_string(port) + "/";
}

// Opens the page in the user's browser; the server goes on whether or not that works.
void openInBrowser(const std::string& url) {
  const char* argv[] = {"xdg-open", url.c_str(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
    std::fprintf(stderr, "killer-sudoku serve: cannot start xdg-open; open %s yourself\n", url.c_str());
    return;
  }
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace

int runHttpServer(const ServeOptions& options) {
  // The signals are taken by one thread with sigwait, so no other thread (the library's included) sees them
  // and nothing waits in a loop.
  sigset_t endSignals;
  sigemptyset(&endSignals);
  sigaddset(&endSignals, SIGINT);
  sigaddset(&endSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);
  // A client that goes away while its answer is written must not end the server.
  signal(SIGPIPE, SIG_IGN);
#ifdef __GLIBC__
  // Every connection thread would otherwise get a heap of its own and keep its peak for good: 64 of them make
  // the server's memory grow for a long while under load although nothing leaks.
  mallopt(M_ARENA_MAX, kMallocArenas);
#endif

  httplib::Server server;
  std::atomic<int> listeningSocket{-1};
  // SO_REUSEADDR only: the library's default SO_REUSEPORT would let a second server share the port.
  server.set_socket_options([&listeningSocket](socket_t socket) {
    int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    listeningSocket = socket;
  });
  server.new_task_queue = [] { return new httplib::ThreadPool(kConnectionThreads); };
  server.set_payload_max_length(kMaxRequestBytes);
  server.set_keep_alive_timeout(2);
  // Headers and body go out in two writes; with Nagle the second waits for the client's delayed ACK (40 ms).
  server.set_tcp_nodelay(true);
  httplib::Headers common;
  for (const auto& [name, value] : commonHeaders()) common.emplace(name, value);
  server.set_default_headers(common);
  server.set_error_handler(httplib::Server::HandlerWithResponse(answerLibraryError));

  const int port = options.port == 0 ? server.bind_to_any_port(options.bindAddress)
                                     : (server.bind_to_port(options.bindAddress, options.port) ? options.port : -1);
  if (port <= 0) {
    const int reason = errno;
    std::fprintf(stderr, "killer-sudoku serve: cannot listen on %s port %d: %s\n", options.bindAddress.c_str(),
                 options.port, reason == EADDRINUSE ? "the port is in use" : std::strerror(reason));
    return 1;
  }
  listen(listeningSocket, kListenBacklog);

  HandlerLimits limits;
  limits.workers = options.workers > 0 ? options.workers : availableCores();
  RequestHandler handler(RequestGuard(options.bindAddress, port), limits);
  const httplib::Server::Handler serve = [&handler](const httplib::Request& request, httplib::Response& response) {
    fill(response, handler.handle(requestOf(request)));
  };
  server.Get(".*", serve);
  server.Post(".*", serve);
  server.Put(".*", serve);
  server.Patch(".*", serve);
  server.Delete(".*", serve);
  server.Options(".*", serve);

  const std::string url = urlOf(options.bindAddress, port);
  if (!isLoopbackAddress(options.bindAddress))
    std::fprintf(stderr, "killer-sudoku serve: warning: %s is not a loopback address; other machines can reach it\n",
                 options.bindAddress.c_str());
  std::printf("Serving on %s (Ctrl+C ends)\n", url.c_str());
  std::fflush(stdout);
  if (options.open) openInBrowser(url);

  std::atomic<bool> listening{true};
  std::thread signalWaiter([&] {
    int signal = 0;
    sigwait(&endSignals, &signal);
    if (listening) server.stop();
  });
  server.listen_after_bind();
  listening = false;
  // The listener stopped by itself (not by a signal): the waiter still waits for one.
  pthread_kill(signalWaiter.native_handle(), SIGTERM);
  signalWaiter.join();
  return 0;
}

}  // namespace ks
