// How long a pasted puzzle takes to be recognised and imported, and to be written, per format: the samples of
// tests/formats/samples.tsv that import, and the sample puzzle written in every format.
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "formats/FormatTable.h"
#include "formats/PuzzleImport.h"
#include "formats/SampleTable.h"

namespace {

// The first sample of each format tag.
std::vector<std::pair<std::string, std::string>> firstSamples() {
  std::vector<std::pair<std::string, std::string>> out;
  for (const ks::test::FormatSampleRow& row : ks::test::formatSampleRows()) {
    bool seen = false;
    for (const auto& [tag, text] : out) seen = seen || tag == row.tag;
    if (!seen) out.emplace_back(row.tag, row.text);
  }
  return out;
}

void importSample(benchmark::State& state, std::string text) {
  for (auto _ : state) benchmark::DoNotOptimize(ks::importPuzzleText(text));
}

void writeSample(benchmark::State& state, ks::FormatId format) {
  const ks::ImportResult sample =
      ks::importPuzzleText(ks::test::fileText(std::filesystem::path(KS_SOURCE_DIR) / "puzzles/sample.txt"));
  const ks::Puzzle& puzzle = sample.value().puzzle;
  for (auto _ : state) benchmark::DoNotOptimize(ks::formatInfo(format).write(puzzle));
}

const bool kRegistered = [] {
  for (const auto& [tag, text] : firstSamples())
    benchmark::RegisterBenchmark(("Import/" + tag).c_str(), importSample, text);
  for (const ks::FormatInfo& format : ks::formatTable())
    benchmark::RegisterBenchmark(("Write/" + std::string(format.name)).c_str(), writeSample, format.id);
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
