#pragma once
// How much logic a solve may use: the fourteen techniques (panel), then the killer tier without forcing
// (killer), or with it (all).

#include <optional>
#include <string_view>

namespace ks {

enum class Logic { Panel, Killer, All };

inline std::optional<Logic> parseLogic(std::string_view text) {
  if (text == "panel") return Logic::Panel;
  if (text == "killer") return Logic::Killer;
  if (text == "all") return Logic::All;
  return std::nullopt;
}

}  // namespace ks
