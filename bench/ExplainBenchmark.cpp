// One whole solve per sample puzzle, every switch on, without and with the explanation side by side:
//
//   Plain/<puzzle>      solvePuzzle, the solve of the program (no sink)
//   Explained/<puzzle>  the same solve with a DeductionLog keeping every record
//
// Puzzles come from puzzles/ of the source tree, or from the folder named by KS_BENCH_PUZZLES.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/DeductionLog.h"
#include "shell/PuzzleLoader.h"
#include "shell/SolveLoop.h"

namespace {

std::filesystem::path puzzleFolder() {
  if (const char* folder = std::getenv("KS_BENCH_PUZZLES")) return folder;
  return std::filesystem::path(KS_SOURCE_DIR) / "puzzles";
}

void solveWith(benchmark::State& timer, const std::string& file, bool explained) {
  auto state = std::make_unique<ks::SolverState>();
  const ks::LoadResult loaded = ks::loadPuzzle(file);
  if (ks::failureOf(loaded)) {
    timer.SkipWithError("puzzle does not load");
    return;
  }
  ks::setPuzzle(*state, std::get<ks::Puzzle>(loaded));
  for (auto _ : timer) {
    if (explained) {
      ks::DeductionLog log(*state);
      ks::solvePuzzleReporting(*state, log);
      benchmark::DoNotOptimize(log.records().data());
    } else {
      ks::solvePuzzle(*state);
    }
    benchmark::DoNotOptimize(state->candidateTotal);
  }
}

void registerPuzzles() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(puzzleFolder()))
    if (entry.path().extension() == ".txt") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    for (bool explained : {false, true}) {
      const std::string name = std::string(explained ? "Explained/" : "Plain/") + file.stem().string();
      benchmark::RegisterBenchmark(
          name.c_str(), [file, explained](benchmark::State& timer) { solveWith(timer, file.string(), explained); })
          ->Unit(benchmark::kMicrosecond)
          ->MinTime(0.05)
          ->Repetitions(15)
          ->ReportAggregatesOnly(true);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  registerPuzzles();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
