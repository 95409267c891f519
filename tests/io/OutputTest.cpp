// The checked writer of standard output: what it writes arrives, and the first failure is said once and
// turns the exit status into 2.
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "io/Output.h"

namespace ks {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

std::string contentsOf(std::FILE* file) {
  std::rewind(file);
  std::string out;
  for (int ch; (ch = std::fgetc(file)) != EOF;) out += static_cast<char>(ch);
  return out;
}

TEST(OutputChannel, WritesEachPieceThroughAtOnce) {
  File out(std::tmpfile(), &std::fclose);
  File errors(std::tmpfile(), &std::fclose);
  ASSERT_TRUE(out && errors);
  OutputChannel channel(out.get(), errors.get());
  EXPECT_TRUE(channel.writeLine("first"));
  // Flushed: a reader of the descriptor (a pipe, another process) sees it before the next write.
  std::FILE* reader = std::fopen(("/proc/self/fd/" + std::to_string(::fileno(out.get()))).c_str(), "r");
  ASSERT_NE(reader, nullptr);
  char line[16] = {};
  EXPECT_NE(std::fgets(line, sizeof line, reader), nullptr);
  std::fclose(reader);
  EXPECT_STREQ(line, "first\n");
  EXPECT_TRUE(channel.write("second"));
  EXPECT_EQ(contentsOf(out.get()), "first\nsecond");
  EXPECT_EQ(contentsOf(errors.get()), "");
  EXPECT_EQ(channel.exitStatus(1), 1);
}

TEST(OutputChannel, AFailedWriteIsSaidOnceAndEndsWithStatus2) {
  File full(std::fopen("/dev/full", "w"), &std::fclose);
  File errors(std::tmpfile(), &std::fclose);
  ASSERT_TRUE(full && errors);
  OutputChannel channel(full.get(), errors.get());
  EXPECT_FALSE(channel.writeLine("cube"));
  EXPECT_FALSE(channel.writeLine("more"));
  EXPECT_TRUE(channel.failed());
  EXPECT_EQ(channel.exitStatus(0), kOutputFailedStatus);
  EXPECT_EQ(contentsOf(errors.get()), "killer-sudoku: cannot write to standard output (No space left on device)\n");
}

// A descriptor that was closed at start leads to /dev/null, where every write succeeds and reaches nobody.
TEST(OutputChannel, ADescriptorClosedAtStartIsAFailure) {
  File sink(std::fopen("/dev/null", "w"), &std::fclose);
  File errors(std::tmpfile(), &std::fclose);
  ASSERT_TRUE(sink && errors);
  OutputChannel channel(sink.get(), errors.get(), true);
  EXPECT_FALSE(channel.write("--help text"));
  EXPECT_EQ(channel.exitStatus(0), kOutputFailedStatus);
  EXPECT_EQ(contentsOf(errors.get()),
            "killer-sudoku: cannot write to standard output (it was closed when the program started)\n");
}

}  // namespace
}  // namespace ks
