// The solve as the user sees it: "Fatal" shown and erased.
#include <string>

#include <gtest/gtest.h>

#include "app/SolveDriver.h"
#include "display/Console.h"
#include "solve/SolveWithSwitches.h"
#include "support/ScriptedHost.h"

namespace ks {
namespace {

// A two-cell cage with sum 18 cannot be filled: "Fatal" in red at row 23, column 34 with a beep, and a
// later solve without the contradiction blanks it again.
TEST(ContradictionCheck, ShowsAndErasesFatal) {
  SolverState state;
  state.cageMap.set(0, 0, 1);
  state.cageMap.set(1, 0, 1);
  state.cageCount = 1;
  state.cageSums[1] = 18;
  setPuzzle(state, puzzleOf(state));
  test::ScriptedHost host;
  Console console(host);
  console.setGraphicsMode();
  solveWithSwitches(state, kAllSwitches);
  checkContradiction(state, console);
  EXPECT_TRUE(state.fatal);
  EXPECT_EQ(console.text().rowText(23), std::string(33, ' ') + "Fatal");
  EXPECT_EQ(console.text().at(23, 34).colour, colour::kRed);
  EXPECT_EQ(host.beeps, 1);
  EXPECT_EQ(console.colour(), colour::kWhite);

  state.cageSums[1] = 17;
  solveWithSwitches(state, kAllSwitches);
  checkContradiction(state, console);
  EXPECT_FALSE(state.fatal);
  EXPECT_EQ(console.text().rowText(23), "");
  EXPECT_EQ(host.beeps, 1);
}

}  // namespace
}  // namespace ks
