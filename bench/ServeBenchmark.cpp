// Times the server's answer to one request without the network: the request handling (guards, body parsing,
// the endpoint, the answer's JSON) as a connection thread runs it. The `solve` of each sample puzzle with all
// switches on, and from a position (the first row placed) with the switches of the page's default.
//
//   ServeSolve/<puzzle>            POST /api/solve {"puzzle": ...}
//   ServeSolvePosition/<puzzle>    the same with the first row of its solution placed
//   ServeExplained/<puzzle>        the solve with its records ("explain": true), as the page asks for it
//   ServeParse/<puzzle>            POST /api/parse
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "BenchSupport.h"
#include "tools/serve/RequestHandler.h"

namespace {

constexpr int kPort = 8080;

std::string fileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ks::HttpRequest post(const std::string& endpoint, const nlohmann::json& body) {
  return ks::HttpRequest{"POST", "/api/" + endpoint, "127.0.0.1:" + std::to_string(kPort), std::nullopt, body.dump()};
}

void answer(benchmark::State& timer, const ks::HttpRequest& request) {
  ks::RequestHandler handler(ks::RequestGuard("127.0.0.1", kPort), ks::HandlerLimits{});
  if (handler.handle(request).status != 200) {
    timer.SkipWithError("the request is refused");
    return;
  }
  for (auto _ : timer) benchmark::DoNotOptimize(handler.handle(request).body.size());
}

void registerPuzzles() {
  for (const auto& file : ks::bench::benchPuzzles()) {
    const std::string text = fileText(file);
    const std::string name = file.stem().string();
    nlohmann::json solve = {{"puzzle", text}};
    std::filesystem::path solution = file;
    solution.replace_extension(".sol");
    std::string placed = fileText(solution).substr(0, 9);
    nlohmann::json position = solve;
    if (placed.size() == 9) position["progress"] = {{"placed", placed + std::string(72, '0')}};
    const auto add = [](const std::string& label, ks::HttpRequest request) {
      benchmark::RegisterBenchmark(label.c_str(), [request](benchmark::State& timer) { answer(timer, request); })
          ->Unit(benchmark::kMicrosecond)
          ->MinTime(0.05)
          ->Repetitions(15);
    };
    add("ServeSolve/" + name, post("solve", solve));
    add("ServeSolvePosition/" + name, post("solve", position));
    nlohmann::json explained = solve;
    explained["explain"] = true;
    add("ServeExplained/" + name, post("solve", explained));
    add("ServeParse/" + name, post("parse", solve));
  }
}

}  // namespace

int main(int argc, char** argv) {
  registerPuzzles();
  return ks::bench::runBenchmarks(argc, argv);
}
