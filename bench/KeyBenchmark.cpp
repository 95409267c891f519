// Times one key of the command loop from the key to the finished frame: the switch flipped, the solve from
// scratch, the whole board drawn into the canvas and the contradiction check, with a host that does no input
// or output. Per sample puzzle and switch set the puzzle is loaded and its first board shown (not timed);
// then each timed key flips one switch back so that its solve runs with the set named, after an untimed key
// that flipped it away. The fourteen switch keys take turns.
//
//   Key/<switches>/<puzzle>    counters median_us and slowest_us over the timed keys
#include <memory>
#include <string>

#include "BenchSupport.h"
#include "app/CommandLoop.h"
#include "app/RunProgram.h"
#include "display/Console.h"

namespace {

constexpr int kKeysPerRun = 100 * ks::kSwitchCount;

void pressKeys(benchmark::State& timer, const std::string& file, const ks::TechniqueSwitches& switches) {
  auto state = std::make_unique<ks::SolverState>();
  if (!ks::bench::loadForBench(timer, file, *state)) return;
  state->switches = switches;
  ks::NullHost host;
  auto console = std::make_unique<ks::Console>(host);
  console->setGraphicsMode();
  auto painter = std::make_unique<ks::BoardPainter>();
  painter->prepare(*state);
  ks::startBoard(*console, *state, *painter);
  std::size_t turn = 0;
  char key = 0;
  const auto flipAway = [&] {
    key = ks::kSwitchTable[turn++ % ks::kSwitchTable.size()].key;
    benchmark::DoNotOptimize(ks::runKey(*state, *console, *painter, key));
  };
  const auto flipBack = [&] { benchmark::DoNotOptimize(ks::runKey(*state, *console, *painter, key)); };
  ks::bench::timeEachRun(timer, flipAway, flipBack);
}

void registerKeys() {
  for (const ks::bench::SwitchSet& set : ks::bench::benchSwitchSets())
    for (const auto& file : ks::bench::benchPuzzles()) {
      const std::string name = std::string("Key/") + set.name + "/" + file.stem().string();
      benchmark::RegisterBenchmark(
          name.c_str(), [file, set](benchmark::State& timer) { pressKeys(timer, file.string(), set.switches); })
          ->Unit(benchmark::kMicrosecond)
          ->UseManualTime()
          ->Iterations(kKeysPerRun);
    }
}

}  // namespace

int main(int argc, char** argv) {
  registerKeys();
  return ks::bench::runBenchmarks(argc, argv);
}
