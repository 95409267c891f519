#include "display/hosts/HeadlessHost.h"

namespace ks {

namespace {

constexpr int kBackspace = 0x08;
constexpr int kDelete = 0x7F;

}  // namespace

KeyEvent HeadlessHost::pollKey() {
  const int byte = std::fgetc(input_);
  if (byte == EOF) return KeyEvent::ended();
  return KeyEvent::pressed(static_cast<char>(byte));
}

TypedInput HeadlessHost::waitTyped() {
  const int byte = std::fgetc(input_);
  if (byte == EOF) {
    if (pendingCharacters_ == 0) return {TypedInput::Kind::Closed, 0};
    pendingCharacters_ = 0;
    return {TypedInput::Kind::Enter, 0};
  }
  if (byte == '\n' || (byte == '\r' && carriageReturnEndsLine())) {
    pendingCharacters_ = 0;
    return {TypedInput::Kind::Enter, 0};
  }
  if (byte == kBackspace || byte == kDelete) {
    if (pendingCharacters_ > 0) --pendingCharacters_;
    return {TypedInput::Kind::Backspace, 0};
  }
  ++pendingCharacters_;
  return {TypedInput::Kind::Character, static_cast<char>(byte)};
}

// A carriage return directly before the line feed belongs to the line end (files written with CR LF); the
// line feed is consumed with it. Any other carriage return is typed like a character.
bool HeadlessHost::carriageReturnEndsLine() {
  const int next = std::fgetc(input_);
  if (next == '\n') return true;
  if (next != EOF) std::ungetc(next, input_);
  return false;
}

void HeadlessHost::beep() {
  std::fputs("beep\n", beeps_);
  std::fflush(beeps_);
}

}  // namespace ks
