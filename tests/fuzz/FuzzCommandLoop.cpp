// The whole run of the program on a puzzle with keys: the input up to its first NUL byte is the puzzle file,
// the bytes after it are the keys (at most kMaxKeys, so that an input stays fast). What loads is opened by
// name, the board built and solved, and the command loop fed the keys; the end of the keys acts as "e".
// After every solve the state must be what a fresh solve of the puzzle with the same switches gives, the
// switches must be what the keys so far made of them, and the board painted from recorded pieces must be
// the board the drawing primitives draw.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/RunProgram.h"
#include "app/SolveDriver.h"
#include "display/BoardContents.h"
#include "display/Console.h"
#include "fuzz/FuzzPath.h"
#include "solve/SolveWithSwitches.h"
#include "support/ScriptedHost.h"
#include "support/TestSupport.h"

namespace {

constexpr std::size_t kMaxKeys = 48;

// The switches after each solve as the key table says they must be: all on at the first solve, then one
// entry per key that means something, up to the first "e".
std::vector<ks::TechniqueSwitches> switchesAfterEachSolve(std::string_view keys) {
  std::vector<ks::TechniqueSwitches> expected(1);
  for (char key : keys) {
    if (key == 'e') break;
    ks::TechniqueSwitches next = expected.back();
    if (key == 'a') {
      next.setAll(!next.allOn());
    } else {
      bool known = false;
      for (const ks::SwitchInfo& info : ks::kSwitchTable)
        if (info.key == key) {
          next.flip(info.id);
          known = true;
        }
      if (!known) continue;
    }
    expected.push_back(next);
  }
  return expected;
}

bool sameSwitches(const std::vector<ks::TechniqueSwitches>& a, const std::vector<ks::TechniqueSwitches>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    for (const ks::SwitchInfo& info : ks::kSwitchTable)
      if (a[i].isOn(info.id) != b[i].isOn(info.id)) return false;
  return true;
}

}  // namespace

KS_FUZZ_TARGET("command_loop") {
  const std::size_t split = input.find('\0');
  const std::string_view puzzle = input.substr(0, split);
  const std::string_view keys =
      split == std::string_view::npos ? std::string_view{} : input.substr(split + 1, kMaxKeys);
  const ks::LoadResult parsed = ks::parsePuzzle(puzzle);
  if (ks::fuzz::checkLoaded(parsed) || !ks::fuzz::writeScratch(puzzle)) return;
  const ks::Puzzle& loaded = parsed.value();
  ks::SolverState prepared;
  ks::setPuzzle(prepared, loaded);

  std::vector<ks::TechniqueSwitches> seen;
  ks::test::ScriptedHost host({}, std::string(keys));
  ks::Console console(host);
  // The screen after the previous solve; the board the program paints over it must be the one the drawing
  // primitives draw over it (the first solve has no previous board to compare from).
  std::unique_ptr<ks::Console> previous;
  ks::SolveObserver afterSolve = [&](const ks::SolverState& solved) {
    ks::fuzz::checkSolvedState(solved, loaded);
    ks::SolverState fresh = prepared;
    ks::solveWithSwitches(fresh, ks::switchSetOf(solved.switches));
    ks::fuzz::require(fresh.cube == solved.cube && fresh.candidateTotal == solved.candidateTotal,
                      "the command loop's solve differs from a fresh solve with the same switches");
    if (previous) {
      ks::renderBoard(*previous, solved);
      ks::checkContradiction(fresh, *previous);
      ks::fuzz::require(ks::test::screenDifference(console, *previous).empty(),
                        "the board painted after a key differs from the one the primitives draw");
    }
    previous = std::make_unique<ks::Console>(console);
    seen.push_back(solved.switches);
  };
  ks::SolverState state;
  const ks::ProgramEnd end = ks::runProgram(console, state, ks::fuzz::scratchFile(), afterSolve);
  ks::fuzz::require(end == ks::ProgramEnd::Finished, "a puzzle that parses failed to load from its file");
  ks::fuzz::require(sameSwitches(seen, switchesAfterEachSolve(keys)),
                    "the switches after a key are not what the key table says");
}
