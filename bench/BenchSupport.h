#pragma once
// What the benchmark programs share: the sample puzzles, a host without input or output, switch sets, and
// single runs timed one by one so that a benchmark can report their median and their maximum.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/SolverState.h"
#include "display/hosts/NullHost.h"
#include "io/PuzzleLoader.h"
#include "support/ExpectedTable.h"

namespace ks::bench {

// The puzzle files (.txt) of the folder, sorted by name; none when there is no such folder.
inline std::vector<std::filesystem::path> puzzlesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  if (!std::filesystem::is_directory(folder)) return files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".txt") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

// The samples that puzzles/expected.tsv lists in puzzles/ itself, or the puzzles of the folder named by
// KS_BENCH_PUZZLES.
inline std::vector<std::filesystem::path> benchPuzzles() {
  if (const char* named = std::getenv("KS_BENCH_PUZZLES")) return puzzlesIn(named);
  std::vector<std::filesystem::path> files;
  for (const test::ExpectedPuzzle& row : test::expectedPuzzles())
    if (row.name.find('/') == std::string::npos) files.push_back(row.file);
  std::sort(files.begin(), files.end());
  return files;
}

// What puzzles/expected.tsv says is left after the solve with all fourteen on, for a puzzle it lists.
inline std::optional<int> expectedCandidatesLeft(const std::filesystem::path& file) {
  for (const test::ExpectedPuzzle& row : test::expectedPuzzles())
    if (std::filesystem::equivalent(row.file, file)) return row.candidatesLeft;
  return std::nullopt;
}

// Loads the puzzle into the state; false (and the benchmark skipped) when it does not load.
inline bool loadForBench(benchmark::State& timer, const std::string& file, SolverState& state) {
  const LoadResult loaded = loadPuzzle(file);
  if (!loaded.ok()) {
    timer.SkipWithError("puzzle does not load");
    return false;
  }
  setPuzzle(state, loaded.value());
  return true;
}

// A switch set the benchmarks run with, by name.
struct SwitchSet {
  const char* name;
  TechniqueSwitches switches;
};

inline TechniqueSwitches switchesWithout(std::initializer_list<Switch> off) {
  TechniqueSwitches s;
  s.setAll(true);
  for (Switch id : off) s.set(id, false);
  return s;
}

inline std::vector<SwitchSet> benchSwitchSets() {
  TechniqueSwitches allOff;
  allOff.setAll(false);
  return {
      {"AllOn", switchesWithout({})},
      {"NoFish", switchesWithout({Switch::xw, Switch::sf, Switch::jf})},
      {"NoSubsets", switchesWithout({Switch::np, Switch::nt, Switch::nq, Switch::hp, Switch::ht, Switch::hq})},
      {"NoCage", switchesWithout({Switch::io, Switch::ic, Switch::cc})},
      {"AllOff", allOff},
  };
}

// Per iteration calls `prepare` untimed, then times the call of `run` alone (manual time); reports the median
// and the slowest run in microseconds as the counters median_us and slowest_us.
template <typename Prepare, typename Run>
void timeEachRun(benchmark::State& timer, Prepare prepare, Run run) {
  std::vector<double> seconds;
  seconds.reserve(static_cast<std::size_t>(timer.max_iterations));
  for (auto _ : timer) {
    prepare();
    const auto start = std::chrono::steady_clock::now();
    run();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    timer.SetIterationTime(took.count());
    seconds.push_back(took.count());
  }
  if (seconds.empty()) return;
  std::sort(seconds.begin(), seconds.end());
  timer.counters["median_us"] = seconds[seconds.size() / 2] * 1e6;
  timer.counters["slowest_us"] = seconds.back() * 1e6;
}

// The main of a benchmark program once its benchmarks are registered.
inline int runBenchmarks(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace ks::bench
