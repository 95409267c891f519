// The generator, one puzzle at a time and on many threads:
//
//   Generate/<target>            puzzles 0 .. N-1 of seed 1 made one after the other on one thread, each timed
//                                alone: median_ms, slowest_ms, and the cage counts median_cages, fewest_cages
//   GenerateThreads/hard/threads:T   puzzles 0 .. 1199 of seed 1, hard, on T threads: puzzles_per_s (real
//                                time), and cpu_ms_per_puzzle (the CPU time of all threads a puzzle; the same
//                                for any T while nothing is shared, whatever else runs on the machine)
//
// The targets are those of the command line (easy .. extreme with their default shapes; sparse = --cages 10-16);
// extreme's puzzles take seconds each, so it makes fewer.
#include <algorithm>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "tools/generate/GenerateRequestParse.h"
#include "tools/generate/GenerateRun.h"

namespace {

constexpr int kThreadBatch = 1200;

struct Target {
  std::string name;
  ks::GenerateWords words;
  int puzzles;
};

std::vector<Target> targets() {
  std::vector<Target> all;
  for (const char* level : {"easy", "medium", "hard", "expert", "extreme"}) {
    ks::GenerateWords words;
    words.level = level;
    all.push_back({level, words, std::string_view(level) == "extreme" ? 20 : 40});
  }
  ks::GenerateWords sparse;
  sparse.cages = "10-16";
  all.push_back({"sparse", sparse, 20});
  return all;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

void generateOneByOne(benchmark::State& timer, const Target& target) {
  const ks::GenerateRequest request = ks::requestFrom(target.words).value();
  std::vector<double> ms, cages;
  int gaveUp = 0;
  for (auto _ : timer) {
    ks::PuzzleGenerator generator(request);
    ms.clear();
    cages.clear();
    for (int index = 0; index < target.puzzles; ++index) {
      const ks::GenerateOutcome outcome = generator.make(1, static_cast<std::uint64_t>(index));
      if (outcome) {
        ms.push_back(outcome.value().milliseconds);
        cages.push_back(outcome.value().puzzle.cageCount);
      } else {
        ++gaveUp;
      }
    }
  }
  timer.counters["median_ms"] = median(ms);
  timer.counters["slowest_ms"] = ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end());
  timer.counters["median_cages"] = median(cages);
  timer.counters["fewest_cages"] = cages.empty() ? 0 : *std::min_element(cages.begin(), cages.end());
  timer.counters["gave_up"] = gaveUp;
}

void generateOnThreads(benchmark::State& timer) {
  ks::GenerateWords words;
  words.level = "hard";
  const int threads = static_cast<int>(timer.range(0));
  // One batch for every thread count, large enough that the last puzzles (one per thread, each up to twice
  // the median) are a small part of the run.
  ks::GenerateBatch batch{ks::requestFrom(words).value(), 1, 0, kThreadBatch, threads};
  std::int64_t made = 0;
  const std::clock_t cpuStart = std::clock();
  for (auto _ : timer) {
    ks::GenerateObserver observer;
    observer.made = [&made](int, const ks::GenerateResult& result) { made += result.ok() ? 1 : 0; };
    ks::generatePuzzles(batch, observer);
  }
  const double cpuMs = 1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
  timer.counters["puzzles_per_s"] = benchmark::Counter(static_cast<double>(made), benchmark::Counter::kIsRate);
  timer.counters["cpu_ms_per_puzzle"] = made == 0 ? 0 : cpuMs / static_cast<double>(made);
}

}  // namespace

int main(int argc, char** argv) {
  for (const Target& target : targets())
    benchmark::RegisterBenchmark(("Generate/" + target.name).c_str(),
                                 [target](benchmark::State& timer) { generateOneByOne(timer, target); })
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  auto* threads = benchmark::RegisterBenchmark("GenerateThreads/hard", generateOnThreads);
  threads->ArgName("threads")->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1);
  for (int count : {1, 15}) threads->Arg(count);
  return ks::bench::runBenchmarks(argc, argv);
}
