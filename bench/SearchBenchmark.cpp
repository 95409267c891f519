// Times the exact solver alone (files are read before timing) on the sample puzzles and on the hard killers:
// one search that finds the solution and proves it unique. Each run reports its nodes (guesses) and whether it
// proved uniqueness within the deadline.
//
//   Search/samples/<puzzle>   many searches; the mean is the typical time
//   Search/hard/<puzzle>      single searches (they can take seconds)
//
// The hard set is read from KS_HARD_PUZZLES, else from /work/shared/puzzles/hard when present, else from the
// few kept in puzzles/hard. KS_SEARCH_SECONDS (default 30) is the deadline of one search.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "search/ExactSolver.h"
#include "shell/PuzzleLoader.h"

namespace {

std::filesystem::path hardFolder() {
  if (const char* folder = std::getenv("KS_HARD_PUZZLES")) return folder;
  const std::filesystem::path shared = "/work/shared/puzzles/hard";
  if (std::filesystem::is_directory(shared)) return shared;
  return std::filesystem::path(KS_SOURCE_DIR) / "puzzles" / "hard";
}

double searchSeconds() {
  const char* text = std::getenv("KS_SEARCH_SECONDS");
  return text != nullptr ? std::atof(text) : 30.0;
}

std::vector<std::filesystem::path> puzzlesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  if (!std::filesystem::is_directory(folder)) return files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".txt") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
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
  for (const auto& file : puzzlesIn(folder)) {
    const ks::LoadResult loaded = ks::loadPuzzle(file.string());
    if (ks::failureOf(loaded)) continue;
    const ks::Puzzle puzzle = std::get<ks::Puzzle>(loaded);
    auto* bench = benchmark::RegisterBenchmark(("Search/" + set + "/" + file.stem().string()).c_str(),
                                               [puzzle](benchmark::State& timer) { search(timer, puzzle); });
    bench->Unit(benchmark::kMillisecond);
    if (single) bench->Iterations(1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  registerSet("samples", std::filesystem::path(KS_SOURCE_DIR) / "puzzles", false);
  registerSet("hard", hardFolder(), true);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
