#pragma once
// The one entry point of a solve: the state's puzzle solved from scratch with exactly a set of switches on, and
// what came of it. The program, the grading search, the tools, the benchmarks, the tests and the fuzzers all
// solve through it; only the tests of the pass loop itself call the loop (SolveLoop.h) directly.

#include <cstdint>

#include "core/SolverState.h"
#include "solve/Logic.h"

namespace ks {

// Bit i stands for the switch whose enum value is i (panel order).
using SwitchSet = std::uint16_t;
inline constexpr SwitchSet kAllSwitches = (1u << kSwitchCount) - 1;
constexpr SwitchSet switchBit(Switch s) { return static_cast<SwitchSet>(1u << static_cast<int>(s)); }

int switchCount(SwitchSet set);
bool contains(SwitchSet set, Switch s);
void applySwitches(TechniqueSwitches& switches, SwitchSet set);
SwitchSet switchSetOf(const TechniqueSwitches& switches);

struct SolveOutcome {
  bool solved = false;  // every cell placed and no contradiction
  int candidatesLeft = 0;
  int passes = 0;
  bool contradiction = false;  // as hasContradiction says of the solved state
};

// One solve of the state's puzzle with exactly `set` on; the state keeps the solved cube and those switches.
// With the killer tier's logic all fourteen run whatever `set` says (it is still kept), then the tier.
SolveOutcome solveWithSwitches(SolverState& state, SwitchSet set, Logic logic = Logic::Panel);

}  // namespace ks
