// Every JSON writer takes names and messages as bytes: what is not UTF-8 (a Latin-1 file name, a message
// quoting such input) is written as U+FFFD, and no writer throws.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tools/check/CheckJson.h"
#include "tools/check/CheckPuzzle.h"
#include "tools/grade/GradeOutput.h"

namespace ks {
namespace {

const std::string kLatin1Name = "caf\xe9 \xff.txt";

void expectOneJsonLine(const std::string& line, const std::string& field, const std::string& expected) {
  ASSERT_FALSE(line.empty());
  const std::size_t end = line.find('\n');
  EXPECT_TRUE(end == std::string::npos || end + 1 == line.size());  // one line, its line end at the end
  const nlohmann::json parsed = nlohmann::json::parse(line);
  EXPECT_EQ(parsed[field], expected);
}

TEST(JsonBytes, CheckLineOfAFileWithALatin1Name) {
  const CheckReport report = checkPuzzleFile(kLatin1Name, std::nullopt);  // no such file: a load error
  std::string line;
  ASSERT_NO_THROW(line = reportAsJsonLine(report));
  expectOneJsonLine(line, "file", "caf\xef\xbf\xbd \xef\xbf\xbd.txt");
  EXPECT_EQ(nlohmann::json::parse(line)["verdict"], "load-error");
}

TEST(JsonBytes, GradeLinesOfAFileWithALatin1Name) {
  std::string line;
  ASSERT_NO_THROW(line = loadFailureJsonLine(kLatin1Name, "I can't find a file called " + kLatin1Name));
  expectOneJsonLine(line, "error", "I can't find a file called caf\xef\xbf\xbd \xef\xbf\xbd.txt");
  ASSERT_NO_THROW(line = gradeJsonLine(kLatin1Name, PuzzleGrade{}));
  expectOneJsonLine(line, "file", "caf\xef\xbf\xbd \xef\xbf\xbd.txt");
}

}  // namespace
}  // namespace ks
