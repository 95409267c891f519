// Grades puzzles on 1, 2, 4, ... threads up to the number of cores and reports solves per second (real time):
//
//   Grade/samples/threads:N   the sample puzzles of puzzles/, each 200 times over, as one command line would
//                             (many small searches that share the pool)
//   Grade/seed25/threads:N    one puzzle that needs three switches (471 solves in rounds of 1, 1, 14, 91, 364)
//   Grade/seed119/threads:N   one that needs four (1472 solves; the last round 1001): a single file must keep
//                             every thread busy too
//
// The speed-up with N threads is the ratio of its solves per second to that of one thread.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "io/PuzzleLoader.h"
#include "tools/grade/GradeRun.h"
#include "tools/grade/SolvePool.h"

namespace {

const std::filesystem::path kSource = KS_SOURCE_DIR;
constexpr int kSampleCopies = 200;

std::vector<ks::Puzzle> loadAll(const std::vector<std::filesystem::path>& files, int copies) {
  std::vector<ks::Puzzle> puzzles;
  for (int copy = 0; copy < copies; ++copy)
    for (const auto& file : files) {
      const ks::LoadResult loaded = ks::loadPuzzle(file.string());
      if (loaded.ok()) puzzles.push_back(loaded.value());
    }
  return puzzles;
}

std::vector<std::filesystem::path> samplePuzzles() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(kSource / "puzzles"))
    if (entry.path().extension() == ".txt") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

void grade(benchmark::State& timer, const std::vector<ks::Puzzle>& puzzles) {
  const int threads = static_cast<int>(timer.range(0));
  std::int64_t solves = 0;
  ks::GradeObserver observer;
  observer.graded = [&solves](std::size_t, const ks::PuzzleGrade& grade) { solves += grade.result.solves; };
  for (auto _ : timer) ks::gradePuzzles(puzzles, threads, observer);
  timer.counters["solves_per_s"] = benchmark::Counter(static_cast<double>(solves), benchmark::Counter::kIsRate);
  timer.counters["solves"] = static_cast<double>(solves) / static_cast<double>(timer.iterations());
}

void registerRuns(const std::string& name, std::vector<ks::Puzzle> puzzles) {
  const int cores = ks::availableCores();
  auto* run = benchmark::RegisterBenchmark(("Grade/" + name).c_str(),
                                           [puzzles](benchmark::State& timer) { grade(timer, puzzles); });
  run->ArgName("threads")->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);
  for (int threads = 1; threads < cores; threads *= 2) run->Arg(threads);
  run->Arg(cores);
}

}  // namespace

int main(int argc, char** argv) {
  registerRuns("samples", loadAll(samplePuzzles(), kSampleCopies));
  registerRuns("seed25", loadAll({kSource / "tests/tools/grade/data/seed25.txt"}, 1));
  registerRuns("seed119", loadAll({kSource / "tests/tools/grade/data/seed119.txt"}, 1));
  return ks::bench::runBenchmarks(argc, argv);
}
