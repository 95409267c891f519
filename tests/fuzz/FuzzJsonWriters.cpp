// The JSON writers with arbitrary bytes where a user's bytes go: the input split at its first NUL byte is a
// file name and a message. Every writer gives one line of valid JSON and never throws; a name that is UTF-8
// comes back as it was, any other byte as U+FFFD; the report for people shows no control byte of the message.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "formats/FormatText.h"
#include "fuzz/FuzzTarget.h"
#include "tools/check/CheckJson.h"
#include "tools/check/CheckText.h"
#include "tools/grade/GradeOutput.h"

namespace {

using ks::fuzz::require;

// The strict writer throws on exactly the bytes that are not UTF-8.
bool isUtf8(std::string_view text) {
  try {
    (void)nlohmann::json(std::string(text)).dump();
    return true;
  } catch (const nlohmann::json::type_error&) {
    return false;
  }
}

nlohmann::json oneJsonLine(const std::string& line) {
  const std::size_t end = line.find('\n');
  require(end == std::string::npos || end + 1 == line.size(), "a JSON writer wrote more than one line");
  const nlohmann::json parsed = nlohmann::json::parse(line, nullptr, false);
  require(!parsed.is_discarded() && parsed.is_object(), "a JSON writer wrote no JSON object");
  return parsed;
}

void checkName(const nlohmann::json& line, const char* field, const std::string& name) {
  const std::string written = line[field].get<std::string>();
  if (isUtf8(name)) require(written == name, "a UTF-8 name did not come back as it was");
  if (!isUtf8(name)) require(written.find("\xef\xbf\xbd") != std::string::npos, "a byte that is not UTF-8 was lost");
}

}  // namespace

KS_FUZZ_TARGET("json_writers") {
  const std::size_t split = input.find('\0');
  const std::string name(input.substr(0, split));
  const std::string message(split == std::string_view::npos ? std::string_view{} : input.substr(split + 1));

  ks::CheckReport report;
  report.file = name;
  report.verdict = ks::CheckVerdict::LoadError;
  report.problems.push_back({ks::ProblemKind::LoadError, ks::ProblemLevel::Error, message, {0, 80}, {1}});
  report.whyNone = message;
  checkName(oneJsonLine(ks::reportAsJsonLine(report)), "file", name);
  for (char ch : ks::reportForPeople(report)) {
    const auto byte = static_cast<unsigned char>(ch);
    require(ch == '\n' || (byte >= 0x20 && byte != 0x7f), "the report for people shows a control byte");
  }

  checkName(oneJsonLine(ks::gradeJsonLine(name, ks::PuzzleGrade{})), "file", name);
  const nlohmann::json failure = oneJsonLine(ks::loadFailureJsonLine(name, message));
  checkName(failure, "file", name);
  checkName(failure, "error", message);
}
