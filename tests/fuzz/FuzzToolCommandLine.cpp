// The command lines of the tools, parsed and never run: the first byte picks check, grade or convert, the
// rest split at its NUL bytes is the argument vector after the tool's name. Whatever the arguments, the parse
// gives either options the tool can run with (a timeout above 0, a thread count in range, formats it has) or
// an exit status of 0 (help) or 2 (one line of reason), the same every time.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/FormatTable.h"
#include "fuzz/FuzzTarget.h"
#include "tools/check/CheckCommand.h"
#include "tools/convert/ConvertCommand.h"
#include "tools/grade/GradeCommand.h"

namespace {

using ks::fuzz::require;

constexpr std::size_t kMaxArguments = 10;

struct Arguments {
  std::vector<std::string> words;
  std::vector<const char*> pointers;
};

Arguments argumentsOf(std::string_view tool, std::string_view input) {
  Arguments arguments;
  arguments.words.emplace_back(tool);
  while (!input.empty() && arguments.words.size() <= kMaxArguments) {
    const std::size_t end = input.find('\0');
    arguments.words.emplace_back(input.substr(0, end));
    input = end == std::string_view::npos ? std::string_view{} : input.substr(end + 1);
  }
  for (const std::string& word : arguments.words) arguments.pointers.push_back(word.c_str());
  return arguments;
}

void checkStatus(const std::optional<int>& status) {
  if (status) require(*status == 0 || *status == 2, "a command line ended with a status but 0 or 2");
}

void checkTimeout(const std::optional<double>& seconds) {
  if (seconds) require(*seconds > 0, "a timeout of 0 or less, or not a number");
}

template <typename Options, typename Parse, typename Check>
void parseTwice(const Arguments& arguments, Parse parse, Check check) {
  const int argc = static_cast<int>(arguments.pointers.size());
  Options first, second;
  const std::optional<int> status = parse(argc, arguments.pointers.data(), first);
  checkStatus(status);
  if (!status) check(first);
  require(parse(argc, arguments.pointers.data(), second) == status, "the same command line parsed two ways");
}

}  // namespace

KS_FUZZ_TARGET("tool_command_line") {
  if (input.empty()) return;
  const char tool = input.front();
  input.remove_prefix(1);
  switch (tool % 3) {
    case 0:
      parseTwice<ks::CheckOptions>(argumentsOf("check", input), ks::parseCheckOptions,
                                   [](const ks::CheckOptions& options) {
                                     require(!options.files.empty(), "check without a puzzle");
                                     checkTimeout(options.timeoutSeconds);
                                   });
      break;
    case 1:
      parseTwice<ks::GradeOptions>(argumentsOf("grade", input), ks::parseGradeOptions,
                                   [](const ks::GradeOptions& options) {
                                     require(!options.files.empty(), "grade without a puzzle");
                                     require(options.jobs >= 1 && options.jobs <= 1024, "a thread count out of range");
                                     checkTimeout(options.timeoutSeconds);
                                   });
      break;
    default:
      parseTwice<ks::ConvertOptions>(
          argumentsOf("convert", input), ks::parseConvertOptions, [](const ks::ConvertOptions& options) {
            require(ks::findFormat(options.to) != nullptr, "convert to no format");
            require(!options.from || ks::findFormat(*options.from) != nullptr, "convert from no format");
          });
      break;
  }
}
