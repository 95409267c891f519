// Times the drawing of one whole board into the canvas, without the solve: per sample puzzle and switch set,
// the solved board of the set is drawn over the solved board of the set with one switch flipped (the frame a
// key replaces), the fourteen switches taking turns. Only the drawing of the set's own board is timed.
//
//   Draw/<switches>/<puzzle>   counters median_us and slowest_us over the timed drawings
#include <array>
#include <memory>
#include <string>

#include "BenchSupport.h"
#include "app/RunProgram.h"
#include "display/BoardPainter.h"
#include "display/Console.h"
#include "solve/SolveWithSwitches.h"

namespace {

constexpr int kDrawsPerRun = 100 * ks::kSwitchCount;

// The board as a solve leaves it, with the switches it was solved with.
struct SolvedBoard {
  ks::CandidateCube cube;
  ks::TechniqueSwitches switches;
};

SolvedBoard solvedWith(ks::SolverState& state, const ks::TechniqueSwitches& switches) {
  ks::solveWithSwitches(state, ks::switchSetOf(switches));
  return {state.cube, switches};
}

void drawBoards(benchmark::State& timer, const std::string& file, const ks::TechniqueSwitches& switches) {
  auto state = std::make_unique<ks::SolverState>();
  if (!ks::bench::loadForBench(timer, file, *state)) return;
  const SolvedBoard own = solvedWith(*state, switches);
  std::array<SolvedBoard, ks::kSwitchCount> flipped;
  for (std::size_t i = 0; i < flipped.size(); ++i) {
    ks::TechniqueSwitches other = switches;
    other.flip(ks::kSwitchTable[i].id);
    flipped[i] = solvedWith(*state, other);
  }
  ks::NullHost host;
  auto console = std::make_unique<ks::Console>(host);
  console->setGraphicsMode();
  state->switches = switches;
  auto painter = std::make_unique<ks::BoardPainter>();
  painter->prepare(*state);
  ks::startBoard(*console, *state, *painter);
  const auto show = [&](const SolvedBoard& board) {
    state->cube = board.cube;
    state->switches = board.switches;
  };
  const auto draw = [&] {
    painter->paint(*console, *state);
    benchmark::DoNotOptimize(console->canvas().pixels.data());
  };
  std::size_t turn = 0;
  ks::bench::timeEachRun(
      timer,
      [&] {
        show(flipped[turn++ % flipped.size()]);
        draw();
        show(own);
      },
      draw);
}

void registerDraws() {
  for (const ks::bench::SwitchSet& set : ks::bench::benchSwitchSets())
    for (const auto& file : ks::bench::benchPuzzles()) {
      const std::string name = std::string("Draw/") + set.name + "/" + file.stem().string();
      benchmark::RegisterBenchmark(
          name.c_str(), [file, set](benchmark::State& timer) { drawBoards(timer, file.string(), set.switches); })
          ->Unit(benchmark::kMicrosecond)
          ->UseManualTime()
          ->Iterations(kDrawsPerRun);
    }
}

}  // namespace

int main(int argc, char** argv) {
  registerDraws();
  return ks::bench::runBenchmarks(argc, argv);
}
