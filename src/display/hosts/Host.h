#pragma once
// What the program needs of the world outside: show the screen, deliver keys and typed characters, beep.
// A host is small; everything the user sees is drawn by the console before it reaches the host.

#include <optional>

#include "display/Canvas.h"
#include "shell/TechniqueSwitches.h"

namespace ks {

// One step of typing a line: a printable character, Enter, Backspace, or the end of all input (window closed,
// standard input exhausted).
struct TypedInput {
  enum class Kind { Character, Enter, Backspace, Closed };
  Kind kind = Kind::Closed;
  char ch = 0;
};

class Host {
 public:
  virtual ~Host() = default;
  // Shows the canvas. The console calls it before it waits for input, only when the canvas changed.
  virtual void present(const Canvas& canvas) = 0;
  // The key waiting, if any. A host may wait up to about one frame for one, so that a polling loop does not
  // burn a core. When input has ended or the window was closed it delivers kEndKey, the key that ends the program.
  virtual std::optional<char> pollKey() = 0;
  // Waits for the next step of a typed line.
  virtual TypedInput waitTyped() = 0;
  virtual void beep() = 0;
};

}  // namespace ks
