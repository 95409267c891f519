/*
 * Turns the typed words into a GenerateRequest, or into the first error met. requestFrom settles
 * the target first, because both the logic and the shape depend on it: logicFor checks that the
 * logic can reach that target, and shapeFrom starts from the target's default cage counts. Names
 * are matched exactly against the tables, and an unknown one is answered with the names that would
 * do. No state is kept between calls.
 */
#include "tools/generate/GenerateRequestParse.h"

#include <charconv>
#include <string_view>

#include "explain/SolveExplanation.h"

namespace ks {

namespace {

std::optional<Switch> switchNamed(std::string_view name) {
  for (const SwitchInfo& info : kSwitchTable)
    if (switchName(info) == name) return info.id;
  return std::nullopt;
}

std::string switchNames() {
  std::string names;
  for (const SwitchInfo& info : kSwitchTable) names += (names.empty() ? "" : ", ") + std::string(switchName(info));
  return names;
}

// Looks only at techniques numbered from kPassTechniqueCount up. A name below that is not found
// here, and targetFrom goes on to try it as a switch.
std::optional<Technique> tierTechniqueNamed(std::string_view name) {
  for (int t = kPassTechniqueCount; t < kTechniqueCount; ++t)
    if (techniqueName(static_cast<Technique>(t)) == name) return static_cast<Technique>(t);
  return std::nullopt;
}

std::string tierTechniqueNames() {
  std::string names;
  for (int t = kPassTechniqueCount; t < kTechniqueCount; ++t)
    names += (names.empty() ? "" : ", ") + std::string(techniqueName(static_cast<Technique>(t)));
  return names;
}

std::optional<int> numberOf(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be one number: "12x", an empty text, a leading space and a value too large
  // for an int all give nothing. A minus sign is read, so callers check the range themselves.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The first of level, needs and switches that is present decides the kind, in that order. With
// none of them the target stays Kind::Unique. The logic is not set here; requestFrom fills it in.
Result<Target> targetFrom(const GenerateWords& words) {
  Target target;
  if (words.level) {
    const std::optional<Level> level = parseLevel(*words.level);
    if (!level) return Error{"no level called " + *words.level + " (easy, medium, hard, expert, extreme)"};
    target.kind = Target::Kind::Level;
    target.level = *level;
  } else if (words.needs) {
    if (const std::optional<Technique> tier = tierTechniqueNamed(*words.needs)) {
      target.kind = Target::Kind::TierNeeds;
      target.tierNeeds = *tier;
      return target;
    }
    const std::optional<Switch> needed = switchNamed(*words.needs);
    if (!needed)
      return Error{"no technique called " + *words.needs + " (" + switchNames() + ", " + tierTechniqueNames() + ")"};
    target.kind = Target::Kind::Needs;
    target.needs = *needed;
  } else if (words.switches) {
    target.kind = Target::Kind::Switches;
    std::string_view rest = *words.switches;
    // Takes one name off the front each round: "io,cc" gives io, then cc, then an empty rest that
    // ends the loop. A name given twice sets the same bit again and changes nothing.
    while (!rest.empty()) {
      const std::size_t comma = rest.find(',');
      const std::string_view name = rest.substr(0, comma);
      const std::optional<Switch> s = switchNamed(name);
      if (!s) return Error{"no switch called " + std::string(name) + " (" + switchNames() + ")"};
      target.switches |= switchBit(*s);
      rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
    }
  }
  return target;
}

Result<Symmetry> symmetryFrom(std::string_view name) {
  if (name == "none") return Symmetry::None;
  if (name == "rotate") return Symmetry::Rotate;
  if (name == "mirror") return Symmetry::Mirror;
  return Error{"no symmetry called " + std::string(name) + " (none, rotate, mirror)"};
}

// A shape no layout can have is refused: too few cages for the largest cage allowed, too many for the givens.
Result<GenerateShape> shapeFrom(const GenerateWords& words, const Target& target) {
  GenerateShape shape = defaultShape(target);
  // The upper limit leaves two cells uncaged by givens, the fewest that can form a cage which is
  // not itself a given.
  if (words.givens < 0 || words.givens > kCells - 2)
    return Error{"--givens " + std::to_string(words.givens) + ": between 0 and 79 givens"};
  shape.givens = words.givens;
  if (words.cages) {
    const std::size_t dash = words.cages->find('-');
    const std::optional<int> low = numberOf(std::string_view(*words.cages).substr(0, dash));
    // A single number stands for both ends, so "30" asks for exactly 30 cages. With a dash both
    // sides must be numbers: "20-" and "-30" are refused because one side is empty.
    const std::optional<int> high =
        dash == std::string::npos ? low : numberOf(std::string_view(*words.cages).substr(dash + 1));
    if (!low || !high || *low < 1 || *low > *high)
      return Error{"--cages " + *words.cages + ": give the least and the most cages as MIN-MAX"};
    shape.minCages = *low;
    shape.maxCages = *high;
  }
  if (words.maxCage) {
    if (*words.maxCage < 2 || *words.maxCage > kSide)
      return Error{"--max-cage " + std::to_string(*words.maxCage) + ": a cage holds 2 to 9 cells"};
    // Reached only without --max-cage. At five cells a cage, 16 cages cover at most 80 of 81
    // cells, so "10-16" without givens raises the limit to nine, while "10-17" keeps five.
    shape.maxCageCells = *words.maxCage;
  } else if (shape.maxCages * shape.maxCageCells < kCells - shape.givens) {
    shape.maxCageCells = kSide;  // few cages asked for: they may be as large as a cage can be
  }
  const int caged = kCells - shape.givens;
  // Givens count as cages of one cell, and the rest is divided by the largest size, rounded up.
  // With 1 given and cages of up to five cells, 80 cells remain: 1 + 84 / 5 = 17 cages at the
  // fewest, and 1 + 80 / 2 = 41 at the most.
  const int fewest = shape.givens + (caged + shape.maxCageCells - 1) / shape.maxCageCells;
  const int most = shape.givens + caged / 2;
  if (shape.maxCages < fewest)
    return Error{"at most " + std::to_string(shape.maxCages) + " cages cannot cover 81 cells with cages of at most " +
                 std::to_string(shape.maxCageCells) + " cells and " + std::to_string(shape.givens) +
                 " givens: it takes at least " + std::to_string(fewest)};
  if (shape.minCages > most)
    return Error{"at least " + std::to_string(shape.minCages) + " cages cannot be made with " +
                 std::to_string(shape.givens) + " givens: cages of two cells or more make at most " +
                 std::to_string(most)};
  // A range that is only partly reachable is narrowed, not refused: "1-60" without givens and with
  // cages of up to five cells becomes 17 to 40.
  shape.minCages = std::max(shape.minCages, fewest);
  shape.maxCages = std::min(shape.maxCages, most);
  Result<Symmetry> symmetry = symmetryFrom(words.symmetry);
  if (!symmetry) return Error{symmetry.error()};
  shape.symmetry = symmetry.value();
  return shape;
}

}  // namespace

GenerateShape defaultShape(const Target& target) {
  GenerateShape shape;
  // Puzzles that only the cage sums and the singles solve need more cages to tell them enough.
  if (target.kind == Target::Kind::Level && target.level == Level::Easy) {
    shape.minCages = 20;
    shape.maxCages = 26;
  }
  return shape;
}

// The logic asked for must reach the target: the levels from expert on need the tier, a switch can only be
// needed or left out where the switches decide (panel logic; the tier turns all fourteen on), a tier
// technique only where the tier runs, and forcing only with the whole tier.
Result<Logic> logicFor(const GenerateWords& words, const Target& target) {
  const bool forcing = target.kind == Target::Kind::TierNeeds && target.tierNeeds == Technique::Forcing;
  // With no --logic the target picks its own: a level takes the logic of its solve, a tier
  // technique takes killer (forcing takes all), and the rest take panel.
  if (!words.logic) {
    if (target.kind == Target::Kind::Level) return levelSolve(target.level).logic;
    if (target.kind == Target::Kind::TierNeeds) return forcing ? Logic::All : Logic::Killer;
    return Logic::Panel;
  }
  const std::optional<Logic> logic = parseLogic(*words.logic);
  if (!logic) return Error{"--logic " + *words.logic + ": panel, killer or all"};
  // words.needs can be read in this message because targetFrom sets Kind::TierNeeds only from that
  // word.
  if (target.kind == Target::Kind::TierNeeds && *logic == Logic::Panel)
    return Error{"--needs " + *words.needs + " is a technique of the killer tier, which --logic panel does not run"};
  if (forcing && *logic != Logic::All) return Error{"--needs forcing needs --logic all"};
  // Levels count from 0, so with kPanelLevels at 3 hard (2) passes and expert (3) is refused.
  if (target.kind == Target::Kind::Level && *logic == Logic::Panel && static_cast<int>(target.level) >= kPanelLevels)
    return Error{"level " + std::string(levelName(target.level)) + " is beyond what --logic panel can solve"};
  if ((target.kind == Target::Kind::Needs || target.kind == Target::Kind::Switches) && *logic != Logic::Panel)
    return Error{"--needs and --switches name switches, which only --logic panel leaves to them"};
  return *logic;
}

Result<GenerateRequest> requestFrom(const GenerateWords& words) {
  Result<Target> target = targetFrom(words);
  if (!target) return Error{target.error()};
  Result<Logic> logic = logicFor(words, target.value());
  if (!logic) return Error{logic.error()};
  Result<GenerateShape> shape = shapeFrom(words, target.value());
  if (!shape) return Error{shape.error()};
  // Written as a negation so that a NaN, which compares false with everything, is refused along
  // with zero and negative times.
  if (!(words.timeoutSeconds > 0)) return Error{"--timeout must be more than 0 seconds"};
  GenerateRequest request;
  request.target = target.value();
  // Must follow the copy of the target on the line before, which would otherwise overwrite the
  // chosen logic with the default.
  request.target.logic = logic.value();
  request.shape = shape.value();
  request.timeoutSeconds = words.timeoutSeconds;
  return request;
}

}  // namespace ks
