#pragma once
// The desktop window: the canvas enlarged by a whole number in a resizable window, typed characters and keys
// from the keyboard, the beep as a short tone.

#include <memory>
#include <string>

#include "display/Host.h"

namespace ks {

struct SdlHostOptions {
  int scale = 0;  // 0 = largest whole scale that fits the display
};

// Opens the window; nullptr and a reason when no window can be opened.
std::unique_ptr<Host> openSdlHost(const SdlHostOptions& options, std::string& reason);

}  // namespace ks
