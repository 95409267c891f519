#pragma once
// The host for scripts and tests: no window. The input stream supplies what a user would type: first the
// typed line, one line up to a line feed, then every byte is one key. End of input ends a started line
// with Enter, closes an empty one, and reads as the key 'e', which ends the program. Input that is not ready
// yet (a non-blocking pipe) is waited for; a read that fails (a directory, a device error) is said in one line
// on the message stream and then counts as the end of input. A beep is the line "beep" on the message
// stream. Presenting the canvas does nothing; the caller writes it out at the end.

#include <cstdio>

#include "display/Host.h"

namespace ks {

class HeadlessHost : public Host {
 public:
  // Neither stream is owned; both must outlive the host.
  HeadlessHost(std::FILE* input, std::FILE* messages) : input_(input), messages_(messages) {}

  void present(const Canvas&) override {}
  // Blocks on the read: there is nothing else to do while waiting, and a blocked read burns no CPU.
  KeyEvent pollKey() override;
  TypedInput waitTyped() override;
  void beep() override;

 private:
  bool carriageReturnEndsLine();
  int readByte();  // the next byte, or EOF at the end of input or after a failed read

  std::FILE* input_;
  std::FILE* messages_;
  bool failed_ = false;        // a read failed; input has ended
  int pendingCharacters_ = 0;  // typed on the current line and not erased again
};

}  // namespace ks
