/*
 * Checks the two steps that turn puzzle text into values: PuzzleFields cuts the content into
 * fields, and readNumber turns one field into a 16-bit number. Both are driven by tables of input
 * and expected output, so a new rule is one more row. The two report different things by an empty
 * optional: from next() it means that no field is left, from readNumber that the number does not
 * fit. An empty field or a field without a number is therefore an ordinary result, "" or 0.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "formats/PuzzleFields.h"

namespace ks {
namespace {

// A std::string rather than a char or literal, so that the cases can join it to literals with +.
const std::string kEof(1, '\x1a');

// An empty field is still a present optional, so the loop runs on past it and stops only at
// nullopt.
std::vector<std::string> allFields(const std::string& content) {
  PuzzleFields fields(content);
  std::vector<std::string> out;
  while (std::optional<std::string> field = fields.next()) out.push_back(*field);
  return out;
}

struct FieldCase {
  const char* name;
  std::string content;
  std::vector<std::string> fields;
};

TEST(PuzzleFields, CutsContentIntoFields) {
  // A quote opens a quoted field only as its first character after blanks; what follows the
  // closing quote is dropped up to the next comma or line end. Blanks alone make an empty field if
  // a line end or comma follows, but none at the end of the content. The last case passes the
  // length 4 because the string would otherwise stop at its NUL.
  const FieldCase cases[] = {
      {"one field without line end", "abc", {"abc"}},
      {"LF, CR LF and lone CR each end one line", "a\nb\r\nc\rd", {"a", "b", "c", "d"}},
      {"CR LF is one line end, an empty line between", "a\r\n\r\nb", {"a", "", "b"}},
      {"LF CR is two line ends", "a\n\rb", {"a", "", "b"}},
      {"file ending in a line end has no extra field", "a\r\n", {"a"}},
      {"leading blanks skipped, trailing kept", "  lead\ntrail  \n", {"lead", "trail  "}},
      {"blanks inside kept", " a b \n", {"a b "}},
      {"comma ends a field", "x,y\n", {"x", "y"}},
      {"comma at the end", "a,", {"a"}},
      {"empty fields between commas", ",,x", {"", "", "x"}},
      {"tabs dropped everywhere", "\ta\tb\t\n\tc", {"ab", "c"}},
      {"tab between CR and LF still one line end", "a\r\t\nb", {"a", "b"}},
      {"quoted field keeps commas and line ends", "\"q,r\nq\" tail,next", {"q,r\nq", "next"}},
      {"quote after leading blanks", "  \"x y\"z\nw", {"x y", "w"}},
      {"quote inside a field is a plain character", "ab\"c,d\"", {"ab\"c", "d\""}},
      {"unclosed quote runs to the end", "\"open, still\nopen", {"open, still\nopen"}},
      {"empty quoted field", "\"\"\n1", {"", "1"}},
      {"char 26 ends the file", "ab" + kEof + "cd\nef", {"ab"}},
      {"char 26 inside quotes ends the file too", "\"ab" + kEof + "cd\"", {"ab"}},
      {"blank line between fields is an empty field", "a\n   \nb", {"a", "", "b"}},
      {"only blanks after the last line end", "a\n   ", {"a"}},
      {"a line of blanks then a comma is a field", "   ,", {""}},
      {"nothing at all", "", {}},
      {"only blanks", "    ", {}},
      {"only blanks and tabs", " \t \t", {}},
      {"only char 26", kEof + "12\n", {}},
      {"NUL and high bytes are plain characters", std::string("a\0b\xff", 4), {std::string("a\0b\xff", 4)}},
  };
  for (const FieldCase& c : cases) EXPECT_EQ(allFields(c.content), c.fields) << c.name;
}

TEST(PuzzleFields, KeepsReportingTheEndOnceReached) {
  PuzzleFields fields("a\n");
  ASSERT_EQ(fields.next(), "a");
  EXPECT_EQ(fields.next(), std::nullopt);
  EXPECT_EQ(fields.next(), std::nullopt);
}

// An empty value stands for a number outside -32768 to 32767, not for text that is no number,
// which reads as 0.
struct NumberCase {
  const char* field;
  std::optional<std::int16_t> value;
};

TEST(PuzzleFields, ReadsNumbersRoundedToEven) {
  // Halves go to the even neighbour, and the range is checked after rounding: 32767.5 becomes
  // 32768 and is refused, while -32768.5 becomes -32768 and fits. The exponent counts before the
  // range does, so a 1 with 21 zeros and e-20 is 10. An exponent without digits is ignored: "1e+"
  // is 1.
  const NumberCase cases[] = {
      {"12", 12},
      {"12abc", 12},
      {"abc", 0},
      {"", 0},
      {" 7", 7},
      {"07", 7},
      {" 7 ", 7},
      {"-3", -3},
      {"+4", 4},
      {" -3 ", -3},
      {"-", 0},
      {".", 0},
      {"- 5", 0},
      {"--5", 0},
      {"5-", 5},
      {"1 2", 1},
      {"12.3.4", 12},
      {"0x1A", 0},
      {"e5", 0},
      {"2.5", 2},
      {"3.5", 4},
      {"-2.5", -2},
      {"-3.5", -4},
      {"2.51", 3},
      {"2.4999", 2},
      {"0.5", 0},
      {"1.5", 2},
      {".5", 0},
      {".51", 1},
      {"0.0500001e1", 1},
      {"-0.4", 0},
      {"1e2", 100},
      {"1E2", 100},
      {"1e+2", 100},
      {"1e", 1},
      {"1e+", 1},
      {"1ex", 1},
      {"25e-1", 2},
      {"35e-1", 4},
      {"32767", 32767},
      {"-32768", -32768},
      {"32767.4", 32767},
      {"32767.5", {}},
      {"-32768.5", -32768},
      {"-32768.6", {}},
      {"32768", {}},
      {"99999", {}},
      {"1e9", {}},
      {"1e5", {}},
      {"1e4", 10000},
      {"1e999999999999999999", {}},
      {"1e-999999999999999999", 0},
      {"000000000000000000012", 12},
      {"0.000000000000000000001e21", 1},
      {"1000000000000000000000e-20", 10},
      {"100000", {}},
      {"-99999", {}},
  };
  // The quotes around the field make its blanks visible in a failure message.
  for (const NumberCase& c : cases) EXPECT_EQ(readNumber(c.field), c.value) << '"' << c.field << '"';
}

}  // namespace
}  // namespace ks
