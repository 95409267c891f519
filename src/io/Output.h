#pragma once
// The program's standard output, written so that a failure is never lost: every result the program prints
// (cube lines, the text screen, help, version, explanations, a sub-command's tables) goes through one
// OutputChannel, which flushes each piece as it is written, so that a reader of a pipe sees it at once. The
// first write that fails (a full disk, /dev/full, a descriptor that was closed at start) is reported in one
// line on standard error; the program then ends with status 2 (exitStatus). A reader that goes away still
// ends the program by SIGPIPE, as it ends any program that writes to a pipe.

#include <cstdio>
#include <string>
#include <string_view>

namespace ks {

inline constexpr int kOutputFailedStatus = 2;

class OutputChannel {
 public:
  // Neither stream is owned. `closedAtStart`: the descriptor was closed when the program started and now
  // leads to /dev/null, so nothing written to it reaches anyone.
  OutputChannel(std::FILE* stream, std::FILE* errors, bool closedAtStart = false)
      : stream_(stream), errors_(errors), closedAtStart_(closedAtStart) {}

  // Writes and flushes; false when this or an earlier write failed (nothing more is written then).
  bool write(std::string_view text);
  bool writeLine(std::string_view line) { return write(std::string(line) + '\n'); }
  bool failed() const { return failed_; }
  // The status to end with: `status` when all output was written, kOutputFailedStatus otherwise.
  int exitStatus(int status) const { return failed_ ? kOutputFailedStatus : status; }

 private:
  void fail(const std::string& reason);

  std::FILE* stream_;
  std::FILE* errors_;
  bool closedAtStart_;
  bool failed_ = false;
};

// Opens /dev/null on each of the descriptors 0, 1 and 2 that is closed, so that the next file the program or
// a library opens (the X connection, for one) cannot take that number and receive what is meant for standard
// output or error. Called first thing in main, before anything opens a file.
void guardStandardDescriptors();

// The channel of standard output, errors to standard error; it knows whether standard output was closed at
// start (guardStandardDescriptors).
OutputChannel& standardOutput();

}  // namespace ks
