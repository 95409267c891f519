/*
 * Runs a batch through InOrderRun: workers fill one result slot per offset, and the deliver step
 * hands the filled slots to the observer. Puzzle and report are both made in the worker's call, so
 * delivery only passes on a finished result. Either observer callback may be left empty.
 */
#include "tools/generate/GenerateRun.h"

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "tools/InOrderRun.h"

namespace ks {

namespace {

GenerateResult generateOne(const GenerateBatch& batch, PuzzleGenerator& generator, LogicCheck& logic, int offset) {
  // The offset counts within the batch, the index within the seed: start 100 and offset 3 make
  // puzzle 103.
  const std::uint64_t index = batch.start + static_cast<std::uint64_t>(offset);
  const GenerateOutcome outcome = generator.make(batch.seed, index);
  if (!outcome) return outcome.error();
  return reportOn(batch.seed, index, outcome.value(), batch.request.target, logic);
}

}  // namespace

void generatePuzzles(const GenerateBatch& batch, const GenerateObserver& observer) {
  // Sized once before the run, so storing one result never moves another.
  std::vector<std::optional<GenerateResult>> results(static_cast<std::size_t>(batch.count));
  const auto start = std::chrono::steady_clock::now();
  InOrderRun run;
  run.count = batch.count;
  run.threads = batch.threads;
  run.makeWorker = [&]() -> std::function<void(int)> {
    // Each thread keeps its own generator and logic check: their scratch is reused across puzzles.
    auto generator = std::make_shared<PuzzleGenerator>(batch.request);
    auto logic = std::make_shared<LogicCheck>();
    // The shared pointers are copied into the function, which keeps the generator and logic check
    // alive after makeWorker returns.
    return [&, generator, logic](int offset) {
      results[static_cast<std::size_t>(offset)] = generateOne(batch, *generator, *logic, offset);
    };
  };
  run.deliver = [&](int offset) {
    if (observer.made) observer.made(offset, *results[static_cast<std::size_t>(offset)]);
  };
  run.tick = [&](int done) {
    if (!observer.tick) return;
    GradeProgress figures;
    figures.puzzlesDone = done;
    figures.puzzles = batch.count;
    figures.solvesDone = done;
    figures.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    figures.items = "puzzles";
    figures.work = "puzzles";
    observer.tick(figures);
  };
  runInOrder(run);
}

}  // namespace ks
