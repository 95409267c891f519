#include "display/hosts/HeadlessHost.h"

#include <poll.h>

#include <cerrno>
#include <cstring>

namespace ks {

namespace {

constexpr int kBackspace = 0x08;
constexpr int kDelete = 0x7F;

// Waits until the descriptor has something to read (or has ended, or failed: the read says which).
void waitUntilReadable(std::FILE* input) {
  pollfd ready{::fileno(input), POLLIN, 0};
  while (::poll(&ready, 1, -1) < 0 && errno == EINTR) {
  }
}

}  // namespace

int HeadlessHost::readByte() {
  if (failed_) return EOF;
  for (;;) {
    errno = 0;
    const int byte = std::fgetc(input_);
    if (byte != EOF || !std::ferror(input_)) return byte;
    const int error = errno;
    std::clearerr(input_);
    if (error == EAGAIN || error == EWOULDBLOCK) {
      waitUntilReadable(input_);
    } else if (error != EINTR) {
      failed_ = true;
      std::fprintf(messages_, "killer-sudoku: cannot read standard input (%s); taken as its end\n",
                   std::strerror(error));
      std::fflush(messages_);
      return EOF;
    }
  }
}

KeyEvent HeadlessHost::pollKey() {
  const int byte = readByte();
  if (byte == EOF) return KeyEvent::ended();
  return KeyEvent::pressed(static_cast<char>(byte));
}

TypedInput HeadlessHost::waitTyped() {
  const int byte = readByte();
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
  const int next = readByte();
  if (next == '\n') return true;
  if (next != EOF) std::ungetc(next, input_);
  return false;
}

void HeadlessHost::beep() {
  std::fputs("beep\n", messages_);
  std::fflush(messages_);
}

}  // namespace ks
