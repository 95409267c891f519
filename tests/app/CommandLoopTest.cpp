/*
 * Feeds scripted keys to the command loop and records the candidates and the switches after each
 * solve it reports. The tests read the number of records as the number of keys that caused a
 * solve, then compare the records with each other or with the expected switches. The loop returns
 * on e and also when the script runs out, so most scripts need no e.
 */
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/CommandLoop.h"
#include "app/SolveDriver.h"
#include "solve/CubeLine.h"
#include "support/RandomPuzzle.h"
#include "support/ScriptedHost.h"
#include "support/TestSupport.h"

namespace ks {
namespace {

struct LoopRun {
  std::vector<std::string> cubes;  // after each solve of the loop
  std::vector<TechniqueSwitches> switches;
};

// The fixed seed gives every call the same puzzle, so the cubes of two runs can be compared.
LoopRun runKeys(const std::string& keys, TechniqueSwitches start = {}) {
  std::mt19937 rng(21);
  test::RandomPuzzle puzzle = test::makeRandomPuzzle(rng, 4);
  puzzle.state.switches = start;
  test::ScriptedHost host("", keys);
  Console console(host);
  console.setGraphicsMode();
  auto painter = std::make_unique<BoardPainter>();
  painter->prepare(puzzle.state);
  LoopRun run;
  CommandLoop(puzzle.state, console, *painter, [&run](const SolverState& s) {
    run.cubes.push_back(cubeLine(s.cube));
    run.switches.push_back(s.switches);
  });
  return run;
}

TEST(CommandLoop, OtherKeysAndUpperCaseDoNothing) { EXPECT_TRUE(runKeys("BPA1 #\n").cubes.empty()); }

// Both p and a would cause a solve if they were read, so an empty record shows that nothing after
// e is acted on.
TEST(CommandLoop, EndsAtOnceOnE) { EXPECT_TRUE(runKeys("epa").cubes.empty()); }

TEST(CommandLoop, EachSwitchKeyFlipsItsOwnSwitch) {
  for (const SwitchInfo& info : kSwitchTable) {
    LoopRun run = runKeys(std::string(1, info.key));
    ASSERT_EQ(run.switches.size(), 1u) << info.key;
    // The run starts with all switches on, so after one key only the switch of that key may be
    // off.
    for (const SwitchInfo& other : kSwitchTable)
      EXPECT_EQ(run.switches[0].isOn(other.id), other.id != info.id) << info.key << " " << other.label;
  }
}

TEST(CommandLoop, AllKeyTurnsEverythingOffOnlyWhenAllAreOn) {
  LoopRun run = runKeys("aa");
  ASSERT_EQ(run.switches.size(), 2u);
  for (const SwitchInfo& info : kSwitchTable) {
    EXPECT_FALSE(run.switches[0].isOn(info.id));
    EXPECT_TRUE(run.switches[1].isOn(info.id));
  }
  // With a single switch off, one press of a must turn all on, not all off.
  TechniqueSwitches ccOff;
  ccOff.set(Switch::cc, false);
  LoopRun fromCcOff = runKeys("a", ccOff);
  EXPECT_TRUE(fromCcOff.switches[0].allOn());
}

// Both runs solve first without the switch of p and then with all on, once by p and once by a.
// Equal second cubes show that only the switches count, not the key that set them.
TEST(CommandLoop, PressingAKeyTwiceGivesBackTheSameBoard) {
  LoopRun run = runKeys("pp");
  LoopRun reference = runKeys("pa");  // "a" after "p" turns all on again
  ASSERT_EQ(run.cubes.size(), 2u);
  EXPECT_EQ(run.cubes[1], reference.cubes[1]);
  EXPECT_TRUE(run.switches[1].allOn());
}

}  // namespace
}  // namespace ks
