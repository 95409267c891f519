// Times one whole solve (reset, passes until nothing changes; no drawing) per sample puzzle and switch set
// (those of the key benchmark). Puzzles come from puzzles/ of the source tree, or from the folder named by
// KS_BENCH_PUZZLES.
//
//   Solve/<switches>/<puzzle>        the mean over many solves, repeated: its median is the typical solve
//   OneSolve/<switches>/<puzzle>     single solves, each timed alone: their maximum is the slowest solve
#include <memory>
#include <string>

#include "BenchSupport.h"
#include "solve/SolveLoop.h"

namespace {

void solveWith(benchmark::State& timer, const std::string& file, const ks::TechniqueSwitches& switches) {
  auto state = std::make_unique<ks::SolverState>();
  if (!ks::bench::loadForBench(timer, file, *state)) return;
  state->switches = switches;
  for (auto _ : timer) {
    ks::solvePuzzle(*state);
    benchmark::DoNotOptimize(state->candidateTotal);
  }
}

void registerPuzzles() {
  for (const ks::bench::SwitchSet& set : ks::bench::benchSwitchSets()) {
    for (const auto& file : ks::bench::benchPuzzles()) {
      const std::string name = std::string(set.name) + "/" + file.stem().string();
      const auto solve = [file, set](benchmark::State& timer) { solveWith(timer, file.string(), set.switches); };
      benchmark::RegisterBenchmark(("Solve/" + name).c_str(), solve)
          ->Unit(benchmark::kMicrosecond)
          ->MinTime(0.05)
          ->Repetitions(15);
      benchmark::RegisterBenchmark(("OneSolve/" + name).c_str(), solve)
          ->Unit(benchmark::kMicrosecond)
          ->Iterations(1)
          ->Repetitions(1000);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  registerPuzzles();
  return ks::bench::runBenchmarks(argc, argv);
}
