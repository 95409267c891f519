// Times one hint as the command gives it, short of printing: the progress read from its text, the rule
// breaks, the exact solve behind the mistakes and the next step, on the 49 hard killers (puzzles/hard49, or
// the folder given as KS_HINT_PUZZLES) from two positions:
//
//   Hint/empty/<puzzle>   an empty digit grid: the exact solve has everything to do, the step is a cage's
//   Hint/half/<puzzle>    every other cell of the solution placed (a digit grid), the rest empty
//
// Each run reports median_us and slowest_us over its iterations, and step_us: the next step alone on the
// same position. bench/hint-table.sh turns the runs into the README's row (median and slowest over puzzles).
#include <filesystem>
#include <fstream>
#include <string>

#include "BenchSupport.h"
#include "formats/Progress.h"
#include "io/PuzzleLoader.h"
#include "solve/NextStep.h"
#include "solve/Position.h"
#include "tools/hint/HintModel.h"

namespace {

std::filesystem::path hintFolder() {
  if (const char* named = std::getenv("KS_HINT_PUZZLES")) return named;
  return std::filesystem::path(KS_SOURCE_DIR) / "puzzles" / "hard49";
}

// The digit grid with every other cell (reading order) of the .sol beside the puzzle, the rest 0.
std::string halfSolvedGrid(const std::filesystem::path& puzzle) {
  std::filesystem::path solution = puzzle;
  solution.replace_extension(".sol");
  std::ifstream in(solution);
  std::string digits;
  in >> digits;
  for (std::size_t k = 1; k < digits.size(); k += 2) digits[k] = '0';
  return digits;
}

void hint(benchmark::State& timer, const ks::Puzzle& puzzle, const std::string& progressText) {
  ks::Hint made;
  ks::bench::timeEachRun(
      timer, [] {},
      [&] {
        const ks::Result<ks::Progress> progress = ks::readProgress(progressText, &puzzle);
        made = ks::makeHint(puzzle, progress.value(), {ks::Logic::Panel, 30});
        benchmark::DoNotOptimize(made.step);
      });
  const ks::SolverState state = ks::stateFromProgress(puzzle, ks::readProgress(progressText, &puzzle).value());
  const auto start = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(ks::nextStep(state, ks::Logic::Panel));
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  timer.counters["step_us"] = took.count() * 1e6;
  timer.counters["unique"] = made.solution == ks::SolutionCheck::Unique ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  for (const std::filesystem::path& file : ks::bench::puzzlesIn(hintFolder())) {
    const ks::LoadResult loaded = ks::loadPuzzle(file.string());
    if (!loaded.ok()) continue;
    const ks::Puzzle puzzle = loaded.value();
    const std::string half = halfSolvedGrid(file);
    for (const auto& [start, text] : {std::pair<std::string, std::string>{"empty", std::string(81, '0')},
                                      std::pair<std::string, std::string>{"half", half}}) {
      auto* bench =
          benchmark::RegisterBenchmark(("Hint/" + start + "/" + file.stem().string()).c_str(),
                                       [puzzle, text](benchmark::State& timer) { hint(timer, puzzle, text); });
      bench->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
    }
  }
  return ks::bench::runBenchmarks(argc, argv);
}
