#pragma once
// A host for the tests of the screen and the program (typed input and keys from strings, presents and beeps
// counted), and the first difference between two screens.

#include <string>

#include "display/Console.h"
#include "display/Host.h"

namespace ks::test {

// Delivers typed characters from `typed` (LF = Enter, BS 0x08 = Backspace) and keys from `keys`; when either
// runs out it behaves as ended input.
class ScriptedHost : public Host {
 public:
  explicit ScriptedHost(std::string typed = {}, std::string keys = {})
      : typed_(std::move(typed)), keys_(std::move(keys)) {}
  void present(const Canvas&) override { ++presents; }
  KeyEvent pollKey() override;
  TypedInput waitTyped() override;
  void beep() override { ++beeps; }

  int beeps = 0;
  int presents = 0;
  int polls = 0;

 private:
  std::string typed_;
  std::string keys_;
  std::size_t typedAt_ = 0;
  std::size_t keyAt_ = 0;
  int pendingCharacters_ = 0;  // typed since the last line end
};

// The first difference between two consoles' screens (pixels, text cells, cursor, colour, pen, path colour),
// in words; empty when they agree.
std::string screenDifference(const Console& a, const Console& b);

}  // namespace ks::test
