#include "app/FileNamePrompt.h"

#include <string_view>

namespace ks {

namespace {

constexpr std::string_view kExtension = ".txt";

std::string withExtension(std::string name) {
  if (!name.ends_with(kExtension)) name += kExtension;
  return name;
}

}  // namespace

std::optional<std::string> askFileName(Console& console) {
  for (;;) {
    console.printText("enter filename (max 8 characters):");
    console.newLine();
    std::optional<std::string> typed = console.readLine();
    if (!typed) return std::nullopt;
    // The cursor stays behind the refused text, so the next prompt starts right there.
    if (typed->size() <= kMaxTypedFileName) return withExtension(std::move(*typed));
  }
}

}  // namespace ks
