#pragma once
// The desktop window: the canvas enlarged by a whole number in a resizable window, typed characters and keys
// from the keyboard, the beep as a short tone.

#include <functional>
#include <memory>
#include <string>

#include "core/ExitStatus.h"
#include "display/Host.h"

namespace ks {

struct SdlHostOptions {
  int scale = 0;  // 0 = largest whole scale that fits the display; a larger one is lowered to that, with a note
  // Run when the display is lost (the X server went away, the window was destroyed from outside), before the
  // program ends with the line "killer-sudoku: lost the display (...)" and kLostDisplayStatus: the last
  // chance to write what the run was asked to leave behind. It must not use the host.
  std::function<void()> lastWords;
};

inline constexpr ExitStatus kLostDisplayStatus = ExitStatus::Usage;

// Opens the window; nullptr and a reason when no window can be opened.
std::unique_ptr<Host> openSdlHost(const SdlHostOptions& options, std::string& reason);

}  // namespace ks
