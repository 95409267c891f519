// Times the vector painter's files, written whole to a temporary folder as the commands write them:
//
//   Picture/<svg|png|pdf>   one board of sample.txt with every candidate open and a step's highlights
//   Print/100/<per page>    a PDF of 100 puzzles (the samples and the hard ones over and over), no solutions
//   Walkthrough/sample      every step of sample.txt's logical solve, four to a page
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "display/BoardPictureRender.h"
#include "display/RecordPicture.h"
#include "explain/SolveExplanation.h"
#include "io/WholeFile.h"
#include "tools/print/PrintPages.h"
#include "tools/walkthrough/WalkthroughPages.h"

namespace {

// Every benchmark here writes under a fixed file name in this folder, so each iteration goes to
// the same path again and the files don't pile up.
const std::filesystem::path kOut = std::filesystem::temp_directory_path();

// Null means loadForBench has already marked the benchmark as skipped, so a caller must return
// before its timing loop.
std::unique_ptr<ks::SolverState> sampleState(benchmark::State& timer) {
  auto state = std::make_unique<ks::SolverState>();
  const std::string file = std::string(KS_SOURCE_DIR) + "/puzzles/sample.txt";
  if (!ks::bench::loadForBench(timer, file, *state)) return nullptr;
  return state;
}

// Called inside the timing loops with the render call as its argument, so rendering and writing
// are both timed. The ok() test comes first because value() is read only from a successful render.
void writeOrFail(benchmark::State& timer, const ks::Result<std::string>& bytes, const std::string& name) {
  if (!bytes.ok() || !ks::writeWholeFile((kOut / name).string(), bytes.value()).ok())
    timer.SkipWithError("cannot render or write");
}

void pictureOfAStep(benchmark::State& timer, ks::PictureKind kind, const char* name) {
  const auto state = sampleState(timer);
  if (!state) return;
  // Solved once before the loop, which keeps the solve out of the measured time.
  const ks::SolveExplanation explanation = ks::explainSolve(*state, 1);
  ks::BoardPicture picture;
  picture.puzzle = ks::puzzleOf(*state);
  // Opens all digits in every cell instead of taking the solver's candidates, so the painter has a
  // full board to draw.
  picture.candidates.fill(ks::kAllDigits);
  // Index 2 is the third record, so the explanation must hold at least three.
  picture.highlights = ks::highlightsOf(explanation.records[2]);
  for (auto _ : timer) writeOrFail(timer, ks::renderBoardPicture(picture, kind), name);
}

void printHundred(benchmark::State& timer, int perPage) {
  std::vector<std::filesystem::path> files = ks::bench::benchPuzzles();
  const auto hard = ks::bench::puzzlesIn(std::filesystem::path(KS_SOURCE_DIR) / "puzzles" / "hard");
  files.insert(files.end(), hard.begin(), hard.end());
  std::vector<ks::PrintedPuzzle> puzzles;
  auto state = std::make_unique<ks::SolverState>();
  // The index wraps round the list: with 7 files, i = 7 takes files[0] again and i = 99 takes
  // files[1]. The empty test guards the modulo and ends the loop when there is nothing to load.
  for (std::size_t i = 0; puzzles.size() < 100 && !files.empty(); ++i) {
    const std::filesystem::path& file = files[i % files.size()];
    // One file that does not load skips the whole benchmark, before anything is timed.
    if (!ks::bench::loadForBench(timer, file.string(), *state)) return;
    puzzles.push_back({file.filename().string(), ks::puzzleOf(*state), std::nullopt});
  }
  for (auto _ : timer) writeOrFail(timer, ks::renderPrintPages(puzzles, perPage, false), "ks-bench-print.pdf");
}

void walkthroughOfSample(benchmark::State& timer) {
  const auto state = sampleState(timer);
  if (!state) return;
  const ks::SolveExplanation explanation = ks::explainSolve(*state, 1);
  // The walkthrough is rebuilt from the finished explanation in each iteration, so its building
  // counts towards the time but the solve does not.
  for (auto _ : timer) {
    const ks::Walkthrough walkthrough = ks::walkthroughOf("sample.txt", ks::puzzleOf(*state), explanation);
    writeOrFail(timer, ks::renderWalkthroughPages(walkthrough), "ks-bench-walkthrough.pdf");
  }
}

}  // namespace

BENCHMARK_CAPTURE(pictureOfAStep, svg, ks::PictureKind::Svg, "ks-bench.svg")
    ->Name("Picture/svg")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pictureOfAStep, png, ks::PictureKind::Png, "ks-bench.png")
    ->Name("Picture/png")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pictureOfAStep, pdf, ks::PictureKind::Pdf, "ks-bench.pdf")
    ->Name("Picture/pdf")
    ->Unit(benchmark::kMillisecond);
// The last argument is perPage: 100 puzzles need 25 pages at four each, and 100 pages at one each.
BENCHMARK_CAPTURE(printHundred, four, 4)->Name("Print/100/4")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(printHundred, one, 1)->Name("Print/100/1")->Unit(benchmark::kMillisecond);
BENCHMARK(walkthroughOfSample)->Name("Walkthrough/sample")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
