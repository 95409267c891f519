// Times one call of min-max, innie-outie-difference and each later technique of the killer tier on the board where a
// --logic killer solve of a hard puzzle stops (so every call searches its whole pattern space and, as there, finds
// little): the cost a solve pays each time the tier reaches that technique. Forcing is timed there too, with the passes
// as its propagation.
//
//   TierTechnique/<technique>/k-NN   one call on a copy of the stopped board
#include <memory>
#include <string>

#include "BenchSupport.h"
#include "killer/CageComparison.h"
#include "killer/Chains.h"
#include "killer/CommonPeer.h"
#include "killer/Forcing.h"
#include "killer/InnieOutieDifference.h"
#include "killer/KillerSubset.h"
#include "killer/Leftovers.h"
#include "killer/MinMax.h"
#include "killer/OverlappingSums.h"
#include "killer/Parity.h"
#include "solve/SolveLoop.h"
#include "solve/SolveWithSwitches.h"

namespace {

using Run = bool (*)(ks::SolverState&, ks::NoRecords&);

void passesOnly(void*, ks::SolverState& state, ks::DeductionLog*) {
  for (int total = ks::countCandidates(state);;) {
    ks::TechniquePass(state);
    const int now = ks::countCandidates(state);
    if (now == total || ks::hasContradiction(state)) return;
    total = now;
  }
}

bool forcingWithPasses(ks::SolverState& state, ks::NoRecords& sink) {
  return ks::forcing(state, ks::ForcingPropagation{nullptr, passesOnly}, sink);
}

void timeTechnique(benchmark::State& timer, const ks::Puzzle& puzzle, Run run) {
  auto stopped = std::make_unique<ks::SolverState>();
  ks::setPuzzle(*stopped, puzzle);
  ks::solveWithSwitches(*stopped, ks::kAllSwitches, ks::Logic::Killer);
  auto state = std::make_unique<ks::SolverState>(*stopped);
  for (auto _ : timer) {
    state->cube = stopped->cube;
    ks::NoRecords sink;
    benchmark::DoNotOptimize(run(*state, sink));
  }
}

void registerTechniques() {
  const std::array<std::pair<const char*, Run>, 10> techniques{
      {{"min-max", ks::minMax<ks::NoRecords>},
       {"innie-outie-difference", ks::innieOutieDifference<ks::NoRecords>},
       {"cage-comparison", ks::cageComparison<ks::NoRecords>},
       {"common-peer", ks::commonPeer<ks::NoRecords>},
       {"leftovers", ks::leftovers<ks::NoRecords>},
       {"parity", ks::parity<ks::NoRecords>},
       {"killer-subset", ks::killerSubset<ks::NoRecords>},
       {"chains", ks::chains<ks::NoRecords>},
       {"overlapping-sums", ks::overlappingSums<ks::NoRecords>},
       {"forcing", forcingWithPasses}}};
  const std::filesystem::path folder = std::filesystem::path(KS_SOURCE_DIR) / "puzzles" / "hard49";
  for (const char* name : {"k-01", "k-22", "k-34"}) {
    const ks::LoadResult loaded = ks::loadPuzzle((folder / (std::string(name) + ".txt")).string());
    if (!loaded.ok()) continue;
    const ks::Puzzle* puzzle = &loaded.value();
    for (const auto& [technique, run] : techniques) {
      benchmark::RegisterBenchmark(
          ("TierTechnique/" + std::string(technique) + "/" + name).c_str(),
          [puzzle = *puzzle, run = run](benchmark::State& timer) { timeTechnique(timer, puzzle, run); })
          ->Unit(benchmark::kMicrosecond);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  registerTechniques();
  return ks::bench::runBenchmarks(argc, argv);
}
