// Times one whole solve (reset, passes until nothing changes; no drawing) per sample puzzle and switch set
// (those of the key benchmark). Puzzles are the samples of puzzles/expected.tsv, or those of the folder named
// by KS_BENCH_PUZZLES; a solve with every switch on that no longer ends as the table says is not timed.
//
//   Solve/<switches>/<puzzle>        the mean over many solves, repeated: its median is the typical solve
//   OneSolve/<switches>/<puzzle>     single solves, each timed alone: their maximum is the slowest solve
#include <memory>
#include <optional>
#include <string>

#include "BenchSupport.h"
#include "solve/SolveWithSwitches.h"

namespace {

void solveWith(benchmark::State& timer, const std::string& file, const ks::TechniqueSwitches& switches) {
  auto state = std::make_unique<ks::SolverState>();
  if (!ks::bench::loadForBench(timer, file, *state)) return;
  const ks::SwitchSet set = ks::switchSetOf(switches);
  if (switches.allOn()) {
    ks::solveWithSwitches(*state, set);
    const std::optional<int> expected = ks::bench::expectedCandidatesLeft(file);
    if (expected && state->candidateTotal != *expected) {
      timer.SkipWithError("the solve no longer ends as puzzles/expected.tsv says");
      return;
    }
  }
  for (auto _ : timer) {
    benchmark::DoNotOptimize(ks::solveWithSwitches(*state, set).candidatesLeft);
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
