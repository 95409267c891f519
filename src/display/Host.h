#pragma once
// What the program needs of the world outside: show the screen, deliver keys and typed characters, beep.
// A host is small; everything the user sees is drawn by the console before it reaches the host.

#include <optional>

#include "display/Canvas.h"

namespace ks {

// One step of typing a line: a printable character, Enter, Backspace, or the end of all input (window closed,
// standard input exhausted).
struct TypedInput {
  enum class Kind { Character, Enter, Backspace, Closed };
  Kind kind = Kind::Closed;
  char ch = 0;
};

// What one poll of the keyboard found: no key, a key, or the end of all input.
struct KeyEvent {
  enum class Kind { Nothing, Key, Ended };
  Kind kind = Kind::Nothing;
  char key = 0;

  static KeyEvent nothing() { return {}; }
  static KeyEvent pressed(char key) { return {Kind::Key, key}; }
  static KeyEvent ended() { return {Kind::Ended, 0}; }
  bool operator==(const KeyEvent&) const = default;
};

class Host {
 public:
  virtual ~Host() = default;
  // Shows the canvas. The console calls it before it waits for input, only when the canvas changed.
  virtual void present(const Canvas& canvas) = 0;
  // The key waiting, if any. A host may wait up to about one frame for one, so that a polling loop does not
  // burn a core. Once input has ended or the window was closed, every poll reports the end; what that means is
  // the caller's decision.
  virtual KeyEvent pollKey() = 0;
  // Waits for the next step of a typed line.
  virtual TypedInput waitTyped() = 0;
  virtual void beep() = 0;
};

}  // namespace ks
