// The edges of the command line: what --png and --scale accept, and the one-line refusal of the rest.
#include <optional>
#include <string>
#include <vector>

#include <climits>
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace ks {
namespace {

// The pointers in argv refer to the strings inside words, so the program name must go in first: an
// insert after they are taken could move the strings and leave them dangling.
Result<ProgramOptions, EarlyExit> parse(std::vector<std::string> words) {
  words.insert(words.begin(), "killer-sudoku");
  std::vector<const char*> argv;
  for (const std::string& word : words) argv.push_back(word.c_str());
  return parseCommandLine(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLine, AcceptedPngAndScale) {
  struct Case {
    std::vector<std::string> words;
    std::optional<std::string> png;
    // 0 stands for no --scale given. It cannot be mixed up with a typed value, since a typed 0 is
    // refused in the test below.
    int scale;
  };
  const std::vector<Case> cases = {
      {{"p.txt", "--png", "out.png"}, "out.png", 0},
      {{"--png", "-", "p.txt"}, "-", 0},  // a lone dash is a name, not an option
      {{"--png=./-x.png"}, "./-x.png", 0},
      {{"--scale", "3"}, std::nullopt, 3},
      {{"--scale=007"}, std::nullopt, 7},
      {{"--scale", "99999999999999999999"}, std::nullopt, INT_MAX},  // lowered to what fits when the window opens
  };
  for (const Case& c : cases) {
    const auto parsed = parse(c.words);
    ASSERT_TRUE(parsed.ok()) << c.words[0] << ": " << parsed.error().message;
    EXPECT_EQ(parsed.value().pngPath, c.png) << c.words[0];
    EXPECT_EQ(parsed.value().scale, c.scale) << c.words[0];
  }
}

TEST(CommandLine, RefusedPngAndScaleInOneLine) {
  struct Case {
    std::vector<std::string> words;
    std::string reason;
  };
  // A word that starts with a dash is not taken as the file of --png, whether or not it is a known
  // option. Each case needs at least two words, because the loop prints words[1].
  const std::vector<Case> cases = {
      {{"--png", "--cube", "p.txt"}, "missing FILE"},
      {{"p.txt", "--png", "--headless"}, "missing FILE"},
      {{"--png", "-x"}, "missing FILE"},
      {{"--scale", "0x10"}, "0x10 is not a whole number"},
      {{"--scale", "1.5"}, "1.5 is not a whole number"},
      {{"--scale", " 7"}, " 7 is not a whole number"},
      {{"--scale", "+7"}, "+7 is not a whole number"},
      {{"--scale", "-1"}, "-1 is not a whole number"},
      {{"--scale", "0"}, "the scale is 1 or more"},
  };
  for (const Case& c : cases) {
    const auto parsed = parse(c.words);
    ASSERT_FALSE(parsed.ok()) << c.words[0] << " " << c.words[1];
    const EarlyExit& early = parsed.error();
    EXPECT_EQ(early.status, ExitStatus::Usage);
    EXPECT_NE(early.message.find(c.reason), std::string::npos) << early.message;
    // The first line end must also be the last character, so the message is one finished line. An
    // empty message would slip through here, as npos equals size() - 1 when the size is 0; the
    // search for the reason above rules that out.
    EXPECT_EQ(early.message.find('\n'), early.message.size() - 1) << early.message;
  }
}

}  // namespace
}  // namespace ks
