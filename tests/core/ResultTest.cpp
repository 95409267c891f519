/*
 * Checks that a Result carries either a value or an error text, whether built by conversion or
 * through success and failure, and that a default-built Result<void> counts as success.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/Result.h"

namespace ks {
namespace {

TEST(Result, HoldsAValueOrAnError) {
  const Result<int> value = 7;
  ASSERT_TRUE(value.ok());
  EXPECT_EQ(value.value(), 7);
  const Result<int> error = Error{"no seven"};
  ASSERT_FALSE(error.ok());
  EXPECT_EQ(error.error(), "no seven");
  EXPECT_FALSE(Result<std::string>::failure("why").ok());
  EXPECT_EQ(Result<std::string>::success("what").value(), "what");
  const Result<void> done;
  EXPECT_TRUE(done.ok());
  const Result<void> failed = Error{"not done"};
  EXPECT_FALSE(failed);
  EXPECT_EQ(failed.error(), "not done");
}

}  // namespace
}  // namespace ks
