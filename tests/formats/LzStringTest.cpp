// The lz-string coder against the real payloads of the samples, and against broken ones.
#include <gtest/gtest.h>

#include "formats/FormatSamples.h"
#include "formats/LzString.h"

namespace ks {
namespace {

const std::vector<std::string> kPayloads = {
    "'Arkham Basement' by BremSter", "'Self-contained' by Lavaloid (killer, knight)", "'Killer Whirlwind' by Kennyfa",
    "'Blitz' by Patrick: Killer (with and without sums), Little Killer, Even, Odd"};

// The site's own compressor made these strings: ours must make the very same ones from the JSON.
TEST(LzString, SamplesDecompressToJsonAndCompressBackExactly) {
  for (const std::string& name : kPayloads) {
    SCOPED_TRACE(name);
    const std::string payload = test::formatSample(name);
    const std::optional<std::string> json = lzDecompressFromBase64(payload);
    ASSERT_TRUE(json.has_value());
    EXPECT_EQ(json->substr(0, 10), R"({"size":9,)");
    EXPECT_EQ(json->back(), '}');
    EXPECT_EQ(lzCompressToBase64(*json), payload);
  }
}

TEST(LzString, TextOutsideAsciiSurvives) {
  for (const std::string& text : {std::string("Grüße, 数独 and 🧩 ") + std::string(300, 'a'), std::string("x"),
                                  std::string("\xC3\xA9\xE2\x82\xAC")}) {
    const std::string packed = lzCompressToBase64(text);
    EXPECT_EQ(packed.size() % 4, 0u);
    EXPECT_EQ(lzDecompressFromBase64(packed), text);
  }
}

TEST(LzString, BrokenPayloadsAreRefused) {
  const std::string payload = test::formatSample("'Arkham Basement' by BremSter");
  EXPECT_FALSE(lzDecompressFromBase64(payload.substr(0, payload.size() / 2)).has_value());  // cut: no end code
  EXPECT_FALSE(lzDecompressFromBase64(payload.substr(0, 40) + "!" + payload.substr(41)).has_value());
  EXPECT_FALSE(lzDecompressFromBase64("").has_value());
  EXPECT_FALSE(lzDecompressFromBase64("////////").has_value());  // a code that names no entry
  EXPECT_EQ(lzDecompressFromBase64(payload + "junk after the end code"), lzDecompressFromBase64(payload));
}

// Codes that each repeat the last entry once more make the output grow as the square of the input; the
// bound stops it.
TEST(LzString, OutputIsBounded) {
  std::string bomb = lzCompressToBase64(std::string(3000000, 'a'));
  const std::optional<std::string> small = lzDecompressFromBase64(lzCompressToBase64(std::string(1000, 'a')));
  EXPECT_EQ(small, std::string(1000, 'a'));
  EXPECT_FALSE(lzDecompressFromBase64(lzCompressToBase64(std::string(kMaxLzOutputUnits + 1, 'a'))).has_value());
  EXPECT_LT(bomb.size(), 20000u);
}

}  // namespace
}  // namespace ks
