/*
 * Two linear scans, each ending at the first entry that settles the answer.
 */
#include "core/TechniqueSwitches.h"

namespace ks {

std::optional<Switch> switchForKey(char key) {
  for (const SwitchInfo& info : kSwitchTable) {
    // The match is case-sensitive: 'b' gives b1, 'B' gives nullopt.
    if (info.key == key) return info.id;
  }
  return std::nullopt;
}

bool TechniqueSwitches::allOn() const {
  for (std::uint8_t v : values_) {
    if (v == 0) return false;
  }
  return true;
}

}  // namespace ks
