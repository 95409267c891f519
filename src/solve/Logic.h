#pragma once
// How much logic a solve uses: the fourteen techniques as the switches say (the program as it always was),
// all fourteen and then the killer tier without forcing, or the whole tier.

#include <optional>
#include <string_view>

namespace ks {

enum class Logic { Panel, Killer, All };

inline std::optional<Logic> parseLogic(std::string_view name) {
  if (name == "panel") return Logic::Panel;
  if (name == "killer") return Logic::Killer;
  if (name == "all") return Logic::All;
  return std::nullopt;
}

inline std::string_view logicName(Logic logic) {
  switch (logic) {
    case Logic::Panel: return "panel";
    case Logic::Killer: return "killer";
    case Logic::All: return "all";
  }
  return "panel";
}

}  // namespace ks
