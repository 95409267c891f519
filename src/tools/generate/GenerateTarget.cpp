#include "tools/generate/GenerateTarget.h"

#include <algorithm>

#include "solve/SolveWithSwitches.h"

namespace ks {

namespace {

// Medium adds what looks at one more cell or one unit's lines: the one-cell innies and outies, the two
// box/line interactions and cage confinement. Hard is all fourteen.
constexpr SwitchSet kMediumSwitches =
    switchBit(Switch::io) | switchBit(Switch::b1) | switchBit(Switch::b2) | switchBit(Switch::cc);

}  // namespace

std::optional<Level> parseLevel(std::string_view name) {
  for (int i = 0; i < kLevelCount; ++i)
    if (kLevelNames[static_cast<std::size_t>(i)] == name) return static_cast<Level>(i);
  return std::nullopt;
}

std::string_view levelName(Level level) { return kLevelNames[static_cast<std::size_t>(level)]; }

SolveSpec levelSolve(Level level, Logic tier) {
  // The levels leave out overlapping-sums, the dearest technique of the tier, so that they mean what they meant
  // before it came: a puzzle that needs it is beyond extreme.
  constexpr TierMask kBeyondLevels = tierBit(Technique::OverlappingSums);
  if (level == Level::Extreme)
    return SolveSpec{tier == Logic::All ? Logic::All : Logic::Killer, kAllSwitches, kBeyondLevels};
  if (level == Level::Expert)
    return SolveSpec{Logic::Killer, kAllSwitches, static_cast<TierMask>(tierBit(Technique::Chains) | kBeyondLevels)};
  return SolveSpec{Logic::Panel, levelSwitches(level)};
}

SwitchSet levelSwitches(Level level) {
  switch (level) {
    case Level::Easy: return 0;
    case Level::Medium: return kMediumSwitches;
    default: return kAllSwitches;
  }
}

LogicCheck::LogicCheck() : state_(std::make_unique<SolverState>()) {}

void LogicCheck::load(const Puzzle& puzzle, bool innieOutie) {
  if (loaded_ && *loaded_ == puzzle && (planned_ || !innieOutie)) return;
  state_->cageMap = puzzle.cageMap;
  state_->cageSums = puzzle.cageSums;
  state_->cageCount = puzzle.cageCount;
  deriveTables(puzzle, state_->derived, innieOutie ? InnieOutieTables::Planned : InnieOutieTables::Empty);
  loaded_ = puzzle;
  planned_ = innieOutie;
}

bool LogicCheck::solves(const Puzzle& puzzle, const SolveSpec& solve) {
  // The tier turns all fourteen on; otherwise only io and ic read the innie/outie plan.
  constexpr SwitchSet kInnieOutie = switchBit(Switch::io) | switchBit(Switch::ic);
  load(puzzle, solve.logic != Logic::Panel || (solve.switches & kInnieOutie) != 0);
  state_->tierLeftOut = solve.tierLeftOut;
  const bool solved = solveWithSwitches(*state_, solve.switches, solve.logic).solved;
  state_->tierLeftOut = 0;
  return solved;
}

std::optional<SolveSpec> keptSolve(const Target& target) {
  switch (target.kind) {
    case Target::Kind::Unique: return std::nullopt;
    case Target::Kind::Level: return levelSolve(target.level, target.logic);
    case Target::Kind::Needs: return SolveSpec{Logic::Panel, kAllSwitches};
    case Target::Kind::TierNeeds: return SolveSpec{target.logic, kAllSwitches};
    case Target::Kind::Switches: return SolveSpec{Logic::Panel, target.switches};
  }
  return std::nullopt;
}

bool hardEnough(const Target& target, const Puzzle& puzzle, LogicCheck& logic) {
  switch (target.kind) {
    case Target::Kind::Unique: return true;
    case Target::Kind::Level:
      return target.level == Level::Easy ||
             !logic.solves(puzzle, levelSolve(static_cast<Level>(static_cast<int>(target.level) - 1), target.logic));
    case Target::Kind::Needs: return !logic.solves(puzzle, kAllSwitches & ~switchBit(target.needs));
    case Target::Kind::TierNeeds:
      return !logic.solves(puzzle, SolveSpec{target.logic, kAllSwitches, tierBit(target.tierNeeds)});
    case Target::Kind::Switches: {
      // Sets one switch short fail most often: they go first.
      for (SwitchSet s = target.switches; s != 0; s &= static_cast<SwitchSet>(s - 1))
        if (logic.solves(puzzle, target.switches & ~static_cast<SwitchSet>(s & -s))) return false;
      for (int size = 0; size < switchCount(target.switches); ++size)
        for (SwitchSet set : setsOfSize(size))
          if (logic.solves(puzzle, set)) return false;
      return true;
    }
  }
  return false;
}

std::optional<Level> levelOf(const Puzzle& puzzle, LogicCheck& logic, Logic tier) {
  for (int i = 0; i < kLevelCount; ++i)
    if (logic.solves(puzzle, levelSolve(static_cast<Level>(i), tier))) return static_cast<Level>(i);
  return std::nullopt;
}

}  // namespace ks
