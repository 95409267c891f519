#pragma once

#include <optional>
#include <string>

#include "display/Console.h"

namespace ks {

inline constexpr std::size_t kMaxTypedFileName = 8;

// Asks until the typed name has at most 8 characters (a typed ".txt" counts); a refused name gets the prompt
// again right behind it, without clearing anything. ".txt" is appended unless the name already ends in exactly
// ".txt". Nothing when input ended before a name was accepted.
std::optional<std::string> askFileName(Console& console);

}  // namespace ks
