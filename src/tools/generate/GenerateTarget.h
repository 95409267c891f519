#pragma once
// What a generated puzzle must need: a level, one technique, an exact set of switches, or nothing beyond a
// unique solution. Each target says which solve must finish the puzzle (what a change of the layout has to
// keep) and what must not (what makes it hard enough), and checks the finished puzzle the way `grade` would.

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "core/DeductionRecord.h"
#include "core/Puzzle.h"
#include "core/SolverState.h"
#include "solve/Grading.h"
#include "solve/Logic.h"

namespace ks {

enum class Level { Easy, Medium, Hard, Expert, Extreme };
inline constexpr int kLevelCount = 5;
inline constexpr std::array<std::string_view, kLevelCount> kLevelNames{"easy", "medium", "hard", "expert", "extreme"};

std::optional<Level> parseLevel(std::string_view name);
std::string_view levelName(Level level);

// One logical solve: the fourteen behind the switches, or (Logic::Killer, All) all fourteen and the tier
// without the techniques of tierLeftOut.
struct SolveSpec {
  Logic logic = Logic::Panel;
  SwitchSet switches = kAllSwitches;
  TierMask tierLeftOut = 0;
  bool operator==(const SolveSpec&) const = default;
};

// The solve a level's puzzles are solved by (the harder levels use the killer tier without overlapping-sums:
// expert without chains, extreme with them, and with forcing too where `tier` is Logic::All).
SolveSpec levelSolve(Level level, Logic tier = Logic::Killer);
// The switches of the levels the fourteen reach (easy .. hard).
SwitchSet levelSwitches(Level level);
// The levels the fourteen switches can tell apart; expert needs the tier.
inline constexpr int kPanelLevels = 3;

struct Target {
  enum class Kind { Unique, Level, Needs, TierNeeds, Switches };
  Kind kind = Kind::Unique;
  Level level = Level::Easy;                // Kind::Level
  Switch needs = Switch::b1;                // Kind::Needs
  SwitchSet switches = 0;                   // Kind::Switches
  Logic logic = Logic::Panel;               // what --logic asked for; the levels' solves follow from the level
  Technique tierNeeds = Technique::Chains;  // Kind::TierNeeds: a technique of the killer tier
};

// Solves puzzles with chosen switches, one SolverState for all of them; a puzzle's derived tables are worked
// out once however many sets solve it.
class LogicCheck {
 public:
  LogicCheck();
  bool solves(const Puzzle& puzzle, SwitchSet set) { return solves(puzzle, SolveSpec{Logic::Panel, set}); }
  bool solves(const Puzzle& puzzle, const SolveSpec& solve);
  SolverState& state() { return *state_; }

 private:
  void load(const Puzzle& puzzle, bool innieOutie);
  std::unique_ptr<SolverState> state_;
  std::optional<Puzzle> loaded_;
  bool planned_ = false;  // the loaded puzzle's innie/outie plan was worked out
};

// The solve that must finish the puzzle; nothing for Kind::Unique (uniqueness is all it keeps).
std::optional<SolveSpec> keptSolve(const Target& target);

// Whether a puzzle that keptSwitches solves is also hard enough: the easier solve fails (a level's level
// below; the set without the needed switch; for an exact set, every set of fewer switches, as `grade`
// searches them).
bool hardEnough(const Target& target, const Puzzle& puzzle, LogicCheck& logic);

// The easiest level whose solve finishes the puzzle; none when none does.
std::optional<Level> levelOf(const Puzzle& puzzle, LogicCheck& logic, Logic tier = Logic::Killer);

}  // namespace ks
