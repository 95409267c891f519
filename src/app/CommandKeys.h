#pragma once
// The two keys of the command loop that are not technique switches, and what the end of input means.

#include <optional>

#include "display/Host.h"

namespace ks {

// The key that flips every switch together, and the key that ends the program.
inline constexpr char kAllSwitchesKey = 'a';
inline constexpr char kEndKey = 'e';

// The key a poll delivered, if any; the end of input (window closed, standard input exhausted) acts as "e".
inline std::optional<char> keyOf(const KeyEvent& event) {
  switch (event.kind) {
    case KeyEvent::Kind::Key: return event.key;
    case KeyEvent::Kind::Ended: return kEndKey;
    case KeyEvent::Kind::Nothing: break;
  }
  return std::nullopt;
}

}  // namespace ks
