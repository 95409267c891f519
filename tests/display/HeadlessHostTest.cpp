// The headless host: the typed line and the keys from one input stream, end of input, beeps.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "display/Console.h"
#include "display/hosts/HeadlessHost.h"

namespace ks {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File streamWith(const std::string& bytes) {
  File file(std::tmpfile(), &std::fclose);
  if (file) {
    std::fwrite(bytes.data(), 1, bytes.size(), file.get());
    std::rewind(file.get());
  }
  return file;
}

std::string contentsOf(std::FILE* file) {
  std::rewind(file);
  std::string out;
  for (int ch; (ch = std::fgetc(file)) != EOF;) out += static_cast<char>(ch);
  return out;
}

// The typed steps up to and including the first Enter or Closed, written as text: characters as themselves,
// Enter "<enter>", Backspace "<bs>", Closed "<closed>".
std::string typedSteps(HeadlessHost& host) {
  std::string out;
  for (;;) {
    const TypedInput step = host.waitTyped();
    switch (step.kind) {
      case TypedInput::Kind::Character: out += step.ch; break;
      case TypedInput::Kind::Backspace: out += "<bs>"; break;
      case TypedInput::Kind::Enter: return out + "<enter>";
      case TypedInput::Kind::Closed: return out + "<closed>";
    }
  }
}

TEST(HeadlessHost, TypedLineEndsAtTheLineFeed) {
  struct Case {
    std::string input, steps;
  };
  const std::vector<Case> cases = {
      {"puz.txt\n", "puz.txt<enter>"},
      {"puz.txt\r\nx", "puz.txt<enter>"},  // CR before LF belongs to the line end
      {"a\rb\n", "a\rb<enter>"},           // a CR elsewhere is typed
      {"ab\bc\x7f\n", "ab<bs>c<bs><enter>"},
      {"\n", "<enter>"},
      {"ab", "ab<enter>"},       // input ends inside a line: Enter
      {"", "<closed>"},          // no line at all
      {"a\b", "a<bs><closed>"},  // everything typed was erased again
  };
  for (const Case& c : cases) {
    File input = streamWith(c.input);
    ASSERT_TRUE(input);
    HeadlessHost host(input.get(), stderr);
    EXPECT_EQ(typedSteps(host), c.steps) << "input " << ::testing::PrintToString(c.input);
  }
}

TEST(HeadlessHost, InputEndedAfterALineClosesTheNext) {
  File input = streamWith("ab");
  HeadlessHost host(input.get(), stderr);
  EXPECT_EQ(typedSteps(host), "ab<enter>");
  EXPECT_EQ(typedSteps(host), "<closed>");
}

TEST(HeadlessHost, EveryByteAfterTheLineIsAKeyThenTheEndIsReportedOnEveryPoll) {
  File input = streamWith("name\r\npa\n");
  HeadlessHost host(input.get(), stderr);
  EXPECT_EQ(typedSteps(host), "name<enter>");
  EXPECT_EQ(host.pollKey(), KeyEvent::pressed('p'));
  EXPECT_EQ(host.pollKey(), KeyEvent::pressed('a'));
  EXPECT_EQ(host.pollKey(), KeyEvent::pressed('\n'));
  EXPECT_EQ(host.pollKey(), KeyEvent::ended());
  EXPECT_EQ(host.pollKey(), KeyEvent::ended());
}

TEST(HeadlessHost, BeepWritesOneLineEach) {
  File input = streamWith("");
  File beeps(std::tmpfile(), &std::fclose);
  ASSERT_TRUE(beeps);
  HeadlessHost host(input.get(), beeps.get());
  host.beep();
  host.beep();
  EXPECT_EQ(contentsOf(beeps.get()), "beep\nbeep\n");
}

TEST(HeadlessHost, DrivesTheConsoleLineInput) {
  File input = streamWith("sample\r\nq");
  HeadlessHost host(input.get(), stderr);
  Console console{host};
  console.setGraphicsMode();
  EXPECT_EQ(console.readLine(), "sample");
  EXPECT_EQ(console.text().rowText(1), "? sample");
  EXPECT_EQ(console.pollKey(), KeyEvent::pressed('q'));
  EXPECT_EQ(console.pollKey(), KeyEvent::ended());
}

// Standard input may be a non-blocking pipe (a parent that set O_NONBLOCK on its end): "nothing yet" is no
// end of input. The writer sends its keys only after the host has started reading, and then closes.
TEST(HeadlessHost, NonBlockingInputIsWaitedFor) {
  int ends[2];
  ASSERT_EQ(::pipe2(ends, O_NONBLOCK), 0);
  File input(::fdopen(ends[0], "r"), &std::fclose);
  File messages(std::tmpfile(), &std::fclose);
  ASSERT_TRUE(input && messages);
  std::thread writer([out = ends[1]] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(::write(out, "p\nx", 3), 3);
    ::close(out);
  });
  HeadlessHost host(input.get(), messages.get());
  EXPECT_EQ(typedSteps(host), "p<enter>");
  EXPECT_EQ(host.pollKey(), KeyEvent::pressed('x'));
  EXPECT_EQ(host.pollKey(), KeyEvent::ended());
  writer.join();
  EXPECT_EQ(contentsOf(messages.get()), "");
}

// A read that fails is said once, in one line, and is the end of input from then on, for keys and for lines.
TEST(HeadlessHost, FailedReadIsSaidOnceAndEndsInput) {
  File input(std::fopen("/", "r"), &std::fclose);  // a directory opens, but reading it fails with EISDIR
  File messages(std::tmpfile(), &std::fclose);
  ASSERT_TRUE(input && messages);
  HeadlessHost host(input.get(), messages.get());
  EXPECT_EQ(host.pollKey(), KeyEvent::ended());
  EXPECT_EQ(host.pollKey(), KeyEvent::ended());
  EXPECT_EQ(typedSteps(host), "<closed>");
  EXPECT_EQ(contentsOf(messages.get()), "killer-sudoku: cannot read standard input (" +
                                            std::string(std::strerror(EISDIR)) + "); taken as its end\n");
}

}  // namespace
}  // namespace ks
