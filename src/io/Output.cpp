/*
 * Writes results to standard output and remembers the first failure: once failed_ is set, later
 * writes return false without touching the stream, so the error line appears once.
 * guardStandardDescriptors has to run before the first call of standardOutput, because the channel
 * copies the closed flag when it is built.
 */
#include "io/Output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace ks {

namespace {

bool standardOutputWasClosed = false;

// F_GETFD changes nothing and fails with EBADF when the number is not open.
bool isClosed(int descriptor) { return ::fcntl(descriptor, F_GETFD) == -1 && errno == EBADF; }

}  // namespace

bool OutputChannel::write(std::string_view text) {
  if (failed_) return false;
  if (closedAtStart_) {
    fail("it was closed when the program started");
    return false;
  }
  const bool written = std::fwrite(text.data(), 1, text.size(), stream_) == text.size();
  // The flush runs even after a short fwrite; for small texts a full disk normally shows only
  // here, since fwrite merely fills the buffer.
  if (std::fflush(stream_) != 0 || !written) {
    fail(std::strerror(errno));
    return false;
  }
  return true;
}

void OutputChannel::fail(const std::string& reason) {
  failed_ = true;
  std::fprintf(errors_, "killer-sudoku: cannot write to standard output (%s)\n", reason.c_str());
  std::fflush(errors_);
}

void guardStandardDescriptors() {
  for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
    if (!isClosed(descriptor)) continue;
    if (descriptor == STDOUT_FILENO) standardOutputWasClosed = true;
    // open() takes the lowest free number; the ones below this one are open by now, so that is this one.
    const int opened = ::open("/dev/null", O_RDWR);
    if (opened >= 0 && opened != descriptor) {
      ::dup2(opened, descriptor);
      ::close(opened);
    }
  }
}

OutputChannel& standardOutput() {
  static OutputChannel channel(stdout, stderr, standardOutputWasClosed);
  return channel;
}

}  // namespace ks
