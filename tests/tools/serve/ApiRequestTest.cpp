/*
 * Checks how fields of a JSON request become solver values, and how bad ones are refused. Each
 * reader returns a result that holds either the value or an error; for progress, the error's
 * status and message are checked too. Progress may be an object with placed digits and notes, or a
 * text holding a whole position. Fields that are absent are not errors for switches and numbers,
 * which then give a default or no value.
 */
#include <string>

#include <gtest/gtest.h>

#include "tools/serve/ApiRequest.h"

namespace ks {
namespace {

using nlohmann::json;

TEST(ApiRequest, ProgressCellsAreInReadingOrder) {
  // r1c2 = 5 (the second character), r2c1 = 7 (the tenth); the solver keeps cells column first.
  std::string placed(81, '0');
  // Character i stands for row i / 9 and column i % 9, so 9 is r2c1. Read in the solver's order,
  // the 5 and the 7 would change places.
  placed[1] = '5';
  placed[9] = '7';
  // A dot means an empty cell just as 0 does.
  placed[80] = '.';
  const json request = {{"progress", {{"placed", placed}, {"notes", {{"r3c4", "19"}, {"R9C1", "2"}}}}}};
  const ApiResult<Progress> result = requestProgress(request, Puzzle{});
  ASSERT_TRUE(result.ok()) << result.error().message;
  const Progress& progress = result.value();
  EXPECT_EQ(progress.placed[cellIndex(1, 0)], 5);
  EXPECT_EQ(progress.placed[cellIndex(0, 1)], 7);
  EXPECT_EQ(progress.placed[cellIndex(8, 8)], 0);
  EXPECT_EQ(progress.notes[cellIndex(3, 2)], digitBit(1) | digitBit(9));
  EXPECT_EQ(progress.notes[cellIndex(0, 8)], digitBit(2));
  int digits = 0;
  // Counting the filled cells shows that nothing was placed besides the two digits.
  for (std::uint8_t digit : progress.placed) digits += digit != 0;
  EXPECT_EQ(digits, 2);
}

// The cases cover a wrong length, a character that is no digit, a cell name with trailing text, a
// note of 0, and values of the wrong JSON type.
TEST(ApiRequest, RefusedFieldsNameTheField) {
  const struct {
    json request;
    const char* field;
  } cases[] = {
      {{{"progress", {{"placed", std::string(80, '0')}}}}, "progress.placed"},
      {{{"progress", {{"placed", std::string(80, '0') + "a"}}}}, "progress.placed"},
      {{{"progress", {{"notes", {{"r1c1:5", "1"}}}}}}, "progress.notes"},
      {{{"progress", {{"notes", {{"r1c1", "0"}}}}}}, "progress.notes"},
      {{{"progress", {{"notes", {{"r1c1", 5}}}}}}, "progress.notes"},
      {{{"progress", 123}}, "progress"},
  };
  for (const auto& c : cases) {
    const ApiResult<Progress> result = requestProgress(c.request, Puzzle{});
    ASSERT_FALSE(result.ok()) << c.request.dump();
    EXPECT_EQ(result.error().status, 400);
    EXPECT_TRUE(result.error().message.starts_with(c.field)) << result.error().message;
  }
}

TEST(ApiRequest, ProgressAsTextInTheFormsHintReads) {
  std::string grid(81, '.');
  grid[10] = '4';  // r2c2
  const ApiResult<Progress> read = requestProgress({{"progress", grid}}, Puzzle{});
  ASSERT_TRUE(read.ok()) << read.error().message;
  EXPECT_EQ(read.value().placed[cellIndex(1, 1)], 4);
  const ApiResult<Progress> refused = requestProgress({{"progress", "not a position"}}, Puzzle{});
  ASSERT_FALSE(refused.ok());
  // A text that cannot be read as a position gives 422, whereas the malformed fields above give
  // 400.
  EXPECT_EQ(refused.error().status, 422);
  EXPECT_TRUE(refused.error().message.starts_with("progress: "));
}

TEST(ApiRequest, SwitchesByName) {
  const ApiResult<TechniqueSwitches> none = requestSwitches(json::object());
  ASSERT_TRUE(none.ok());
  EXPECT_TRUE(none.value().allOn());
  const ApiResult<TechniqueSwitches> two = requestSwitches({{"switches", {"np", "cc"}}});
  ASSERT_TRUE(two.ok());
  // Naming switches turns the others off, so the whole table is checked and not just the two
  // named.
  for (const SwitchInfo& info : kSwitchTable)
    EXPECT_EQ(two.value().isOn(info.id), info.id == Switch::np || info.id == Switch::cc);
  EXPECT_FALSE(requestSwitches({{"switches", {"np", "n"}}}).ok());
  EXPECT_FALSE(requestSwitches({{"switches", {"np", 3}}}).ok());
  EXPECT_FALSE(requestSwitches({{"switches", "np"}}).ok());
}

TEST(ApiRequest, BodiesThatAreNoObject) {
  for (const char* body : {"", "[]", "3", "\"text\"", "{", "{\"a\": 1} x", "null"})
    EXPECT_FALSE(parseRequestBody(body).ok()) << body;
  EXPECT_TRUE(parseRequestBody("{\"puzzle\": \"x\"}").ok());
}

TEST(ApiRequest, NumbersWithinTheirRange) {
  // Both ends of the range 1 to 3 are given to the reader. A fraction must be refused and not cut
  // down, since 2.5 would otherwise pass as 2.
  const auto number = [](const json& value) { return requestNumber({{"n", value}}, "n", 1, 3); };
  EXPECT_EQ(number(2).value(), 2);
  EXPECT_EQ(requestNumber(json::object(), "n", 1, 3).value(), std::nullopt);
  for (const json& bad : {json(0), json(4), json(2.5), json("2"), json(18446744073709551615ull), json(-5)})
    EXPECT_FALSE(number(bad).ok()) << bad.dump();
}

}  // namespace
}  // namespace ks
