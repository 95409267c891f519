// Times solves with the killer tier: each Solo Extreme puzzle of puzzles/solo/extreme.txt (one game ID per
// line) and each of the 49 hard puzzles of puzzles/hard49, with --logic killer and with --logic all (forcing
// too). The puzzle's tables of the tier are worked out by the first solve, before the timing starts.
//
//   KillerSolve/extreme-NN, KillerSolve/k-NN   --logic killer: the mean over many solves, repeated: its
//                                              median is the typical solve, the slowest repetition bounds it
//   KillerSolveAll/extreme-NN, .../k-NN        the same with --logic all
#include <fstream>
#include <memory>
#include <string>

#include "BenchSupport.h"
#include "formats/PuzzleImport.h"
#include "solve/SolveWithSwitches.h"

namespace {

void solveWith(benchmark::State& timer, const ks::Puzzle& puzzle, ks::Logic logic) {
  auto state = std::make_unique<ks::SolverState>();
  ks::setPuzzle(*state, puzzle);
  ks::solveWithSwitches(*state, ks::kAllSwitches, logic);
  for (auto _ : timer) benchmark::DoNotOptimize(ks::solveWithSwitches(*state, ks::kAllSwitches, logic).candidatesLeft);
}

void registerSolve(const std::string& name, const ks::Puzzle& puzzle) {
  for (const auto& [prefix, logic] :
       {std::pair{"KillerSolve/", ks::Logic::Killer}, std::pair{"KillerSolveAll/", ks::Logic::All}})
    benchmark::RegisterBenchmark((prefix + name).c_str(),
                                 [puzzle, logic](benchmark::State& timer) { solveWith(timer, puzzle, logic); })
        ->Unit(benchmark::kMillisecond)
        ->MinTime(0.05)
        ->Repetitions(5);
}

void registerPuzzles() {
  const std::filesystem::path root(KS_SOURCE_DIR);
  std::ifstream extreme(root / "puzzles" / "solo" / "extreme.txt");
  std::string line;
  for (int n = 1; std::getline(extreme, line); ++n) {
    const ks::ImportResult imported = ks::importPuzzleText(line);
    if (imported.ok())
      registerSolve("extreme-" + std::string(n < 10 ? "0" : "") + std::to_string(n), imported.value().puzzle);
  }
  for (const auto& file : ks::bench::puzzlesIn(root / "puzzles" / "hard49")) {
    const ks::LoadResult loaded = ks::loadPuzzle(file.string());
    if (loaded.ok()) registerSolve(file.stem().string(), loaded.value());
  }
}

}  // namespace

int main(int argc, char** argv) {
  registerPuzzles();
  return ks::bench::runBenchmarks(argc, argv);
}
