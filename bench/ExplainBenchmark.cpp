// One whole solve per sample puzzle, every switch on, without and with the explanation side by side:
//
//   Plain/<puzzle>      solveWithSwitches, the solve of the program (no sink)
//   Explained/<puzzle>  the same solve with a DeductionLog keeping every record
//
// Puzzles come from puzzles/ of the source tree, or from the folder named by KS_BENCH_PUZZLES.
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "core/DeductionLog.h"
#include "solve/SolveLoop.h"
#include "solve/SolveWithSwitches.h"

namespace {

void solveWith(benchmark::State& timer, const std::string& file, bool explained) {
  auto state = std::make_unique<ks::SolverState>();
  if (!ks::bench::loadForBench(timer, file, *state)) return;
  for (auto _ : timer) {
    if (explained) {
      ks::DeductionLog log(*state);
      ks::solvePuzzleReporting(*state, log);
      benchmark::DoNotOptimize(log.records().data());
    } else {
      ks::solveWithSwitches(*state, ks::kAllSwitches);
    }
    benchmark::DoNotOptimize(state->candidateTotal);
  }
}

void registerPuzzles() {
  for (const auto& file : ks::bench::benchPuzzles()) {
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
  return ks::bench::runBenchmarks(argc, argv);
}
