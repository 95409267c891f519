#include <string>

#include <gtest/gtest.h>

#include "tools/serve/ApiRequest.h"

namespace ks {
namespace {

using nlohmann::json;

TEST(ApiRequest, ProgressCellsAreInReadingOrder) {
  // r1c2 = 5 (the second character), r2c1 = 7 (the tenth); the solver keeps cells column first.
  std::string placed(81, '0');
  placed[1] = '5';
  placed[9] = '7';
  placed[80] = '.';
  const json request = {{"progress", {{"placed", placed}, {"notes", {{"r3c4", "19"}, {"R9C1", "2"}}}}}};
  const ApiResult<Progress> result = requestProgress(request, Puzzle{});
  ASSERT_TRUE(std::holds_alternative<Progress>(result)) << std::get<ApiError>(result).message;
  const Progress& progress = std::get<Progress>(result);
  EXPECT_EQ(progress.placed[cellIndex(1, 0)], 5);
  EXPECT_EQ(progress.placed[cellIndex(0, 1)], 7);
  EXPECT_EQ(progress.placed[cellIndex(8, 8)], 0);
  EXPECT_EQ(progress.notes[cellIndex(3, 2)], digitBit(1) | digitBit(9));
  EXPECT_EQ(progress.notes[cellIndex(0, 8)], digitBit(2));
  int digits = 0;
  for (std::uint8_t digit : progress.placed) digits += digit != 0;
  EXPECT_EQ(digits, 2);
}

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
    ASSERT_TRUE(std::holds_alternative<ApiError>(result)) << c.request.dump();
    EXPECT_EQ(std::get<ApiError>(result).status, 400);
    EXPECT_TRUE(std::get<ApiError>(result).message.starts_with(c.field)) << std::get<ApiError>(result).message;
  }
}

TEST(ApiRequest, ProgressAsTextInTheFormsHintReads) {
  std::string grid(81, '.');
  grid[10] = '4';  // r2c2
  const ApiResult<Progress> read = requestProgress({{"progress", grid}}, Puzzle{});
  ASSERT_TRUE(std::holds_alternative<Progress>(read)) << std::get<ApiError>(read).message;
  EXPECT_EQ(std::get<Progress>(read).placed[cellIndex(1, 1)], 4);
  const ApiResult<Progress> refused = requestProgress({{"progress", "not a position"}}, Puzzle{});
  ASSERT_TRUE(std::holds_alternative<ApiError>(refused));
  EXPECT_EQ(std::get<ApiError>(refused).status, 422);
  EXPECT_TRUE(std::get<ApiError>(refused).message.starts_with("progress: "));
}

TEST(ApiRequest, SwitchesByName) {
  const ApiResult<TechniqueSwitches> none = requestSwitches(json::object());
  ASSERT_TRUE(std::holds_alternative<TechniqueSwitches>(none));
  EXPECT_TRUE(std::get<TechniqueSwitches>(none).allOn());
  const ApiResult<TechniqueSwitches> two = requestSwitches({{"switches", {"np", "cc"}}});
  ASSERT_TRUE(std::holds_alternative<TechniqueSwitches>(two));
  for (const SwitchInfo& info : kSwitchTable)
    EXPECT_EQ(std::get<TechniqueSwitches>(two).isOn(info.id), info.id == Switch::np || info.id == Switch::cc);
  EXPECT_TRUE(std::holds_alternative<ApiError>(requestSwitches({{"switches", {"np", "n"}}})));
  EXPECT_TRUE(std::holds_alternative<ApiError>(requestSwitches({{"switches", {"np", 3}}})));
  EXPECT_TRUE(std::holds_alternative<ApiError>(requestSwitches({{"switches", "np"}})));
}

TEST(ApiRequest, BodiesThatAreNoObject) {
  for (const char* body : {"", "[]", "3", "\"text\"", "{", "{\"a\": 1} x", "null"})
    EXPECT_TRUE(std::holds_alternative<ApiError>(parseRequestBody(body))) << body;
  EXPECT_TRUE(std::holds_alternative<json>(parseRequestBody("{\"puzzle\": \"x\"}")));
}

TEST(ApiRequest, NumbersWithinTheirRange) {
  const auto number = [](const json& value) { return requestNumber({{"n", value}}, "n", 1, 3); };
  EXPECT_EQ(std::get<std::optional<long long>>(number(2)), 2);
  EXPECT_EQ(std::get<std::optional<long long>>(requestNumber(json::object(), "n", 1, 3)), std::nullopt);
  for (const json& bad : {json(0), json(4), json(2.5), json("2"), json(18446744073709551615ull), json(-5)})
    EXPECT_TRUE(std::holds_alternative<ApiError>(number(bad))) << bad.dump();
}

}  // namespace
}  // namespace ks
