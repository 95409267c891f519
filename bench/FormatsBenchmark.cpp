// How long a pasted puzzle takes to be recognised and imported, and to be written, per format: the samples of
// tests/formats/samples.tsv that import, and the sample puzzle written in every format.
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "formats/FormatTable.h"
#include "shell/PuzzleImport.h"

namespace {

std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The first sample of each format tag.
std::vector<std::pair<std::string, std::string>> firstSamples() {
  std::istringstream lines(fileText(std::string(KS_SOURCE_DIR) + "/tests/formats/samples.tsv"));
  std::vector<std::pair<std::string, std::string>> out;
  std::string line;
  std::getline(lines, line);
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string name, tag, text;
    std::getline(fields, name, '\t');
    std::getline(fields, tag, '\t');
    std::getline(fields, text, '\t');
    bool seen = false;
    for (const auto& [t, s] : out) seen = seen || t == tag;
    if (!seen) out.emplace_back(tag, text);
  }
  return out;
}

void importSample(benchmark::State& state, std::string text) {
  for (auto _ : state) benchmark::DoNotOptimize(ks::importPuzzleText(text));
}

void writeSample(benchmark::State& state, ks::FormatId format) {
  const ks::ImportResult sample = ks::importPuzzleText(fileText(std::string(KS_SOURCE_DIR) + "/puzzles/sample.txt"));
  const ks::Puzzle& puzzle = std::get<ks::ImportedPuzzle>(sample).puzzle;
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
