// Times the exact solver alone (files are read before timing) on the sample puzzles and on the hard killers:
// one search that finds the solution and proves it unique. Each run reports its nodes (guesses) and whether it
// proved uniqueness within the deadline.
//
//   Search/samples/<puzzle>   many searches; the mean is the typical time
//   Search/hard/<puzzle>      single searches (they can take seconds)
//
// The hard set is read from the folder given as --hard=FOLDER (or KS_HARD_PUZZLES), else from the few kept in
// puzzles/hard. KS_SEARCH_SECONDS (default 30) is the deadline of one search. With --benchmark_repetitions=N
// each puzzle also reports the slowest of its runs ("_max").
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "io/PuzzleLoader.h"
#include "search/ExactSolver.h"

namespace {

// --hard=FOLDER is taken out of the arguments before the benchmark library reads them.
std::filesystem::path hardFolder(int& argc, char** argv) {
  std::filesystem::path folder = std::filesystem::path(KS_SOURCE_DIR) / "puzzles" / "hard";
  if (const char* fromEnvironment = std::getenv("KS_HARD_PUZZLES")) folder = fromEnvironment;
  const std::string option = "--hard=";
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument.rfind(option, 0) == 0)
      folder = argument.substr(option.size());
    else
      argv[kept++] = argv[i];
  }
  argc = kept;
  return folder;
}

double searchSeconds() {
  const char* text = std::getenv("KS_SEARCH_SECONDS");
  return text != nullptr ? std::atof(text) : 30.0;
}

void search(benchmark::State& timer, const ks::Puzzle& puzzle) {
  ks::SearchResult result;
  for (auto _ : timer) {
    ks::SearchLimits limits;
    limits.deadline =
        std::chrono::steady_clock::now() +
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(searchSeconds()));
    result = ks::searchSolutions(puzzle, limits);
    benchmark::DoNotOptimize(result.count);
  }
  timer.counters["nodes"] = static_cast<double>(result.nodes);
  timer.counters["unique"] = result.end == ks::SearchEnd::Complete && result.count == 1 ? 1 : 0;
}

void registerSet(const std::string& set, const std::filesystem::path& folder, bool single) {
  for (const auto& file : ks::bench::puzzlesIn(folder)) {
    const ks::LoadResult loaded = ks::loadPuzzle(file.string());
    if (!loaded.ok()) continue;
    const ks::Puzzle puzzle = loaded.value();
    auto* bench = benchmark::RegisterBenchmark(("Search/" + set + "/" + file.stem().string()).c_str(),
                                               [puzzle](benchmark::State& timer) { search(timer, puzzle); });
    bench->Unit(benchmark::kMillisecond);
    bench->ComputeStatistics(
        "max", [](const std::vector<double>& times) { return *std::max_element(times.begin(), times.end()); });
    if (single) bench->Iterations(1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path hard = hardFolder(argc, argv);
  registerSet("samples", std::filesystem::path(KS_SOURCE_DIR) / "puzzles", false);
  registerSet("hard", hard, true);
  return ks::bench::runBenchmarks(argc, argv);
}
