// Messages that quote the input show its non-printing bytes escaped: a NUL must not cut a message short, and
// an escape sequence must not reach the user's terminal.
#include <gtest/gtest.h>

#include "formats/FormatSamples.h"
#include "formats/FormatText.h"

namespace ks {
namespace {

using namespace std::string_literals;

TEST(PrintableMessages, NonPrintingBytesAreEscaped) {
  EXPECT_EQ(printable("a\0b\x1b[2Jc\x7f\t"s), "a\\x00b\\x1b[2Jc\\x7f\\x09");
  EXPECT_EQ(printable("r1c1 \xc3\xa9"), "r1c1 \xc3\xa9");  // UTF-8 stays readable
}

// Every reader that quotes what it could not read: the quoted bytes come back escaped, and the message goes
// on past them.
TEST(PrintableMessages, ReadersQuoteInputEscaped) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"15: r1c1 x\0\x1b[2Jy\n"s, "'x\\x00\\x1b[2Jy' is no cell"},
      {".Cage~1\x1b~R1C1"s, "the ISS cage sum '1\\x1b' is no whole number"},
      {"3x3::k:1\0:2"s, "\\x00"},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(expected);
    const std::string message = test::refusal(text);
    EXPECT_NE(message.find(expected), std::string::npos) << message;
    for (char ch : message) EXPECT_TRUE(static_cast<unsigned char>(ch) >= 0x20 && ch != 0x7f) << message;
  }
}

}  // namespace
}  // namespace ks
