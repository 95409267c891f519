// The command line of the program, parsed and never run: the input split at its NUL bytes is the argument
// vector after the program name (at most kMaxArguments). Whatever the arguments, the parse gives either
// options the program can run with (an explanation for every --why, a --why of one cell and digit) or text
// to print with status 0 (help, version) or 2 (one line, the reason), the same every time.
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "fuzz/FuzzTarget.h"

namespace {

constexpr std::size_t kMaxArguments = 12;

std::vector<std::string> argumentsOf(std::string_view input) {
  std::vector<std::string> arguments{"killer-sudoku"};
  while (!input.empty() && arguments.size() <= kMaxArguments) {
    const std::size_t end = input.find('\0');
    arguments.emplace_back(input.substr(0, end));
    input = end == std::string_view::npos ? std::string_view{} : input.substr(end + 1);
  }
  return arguments;
}

void checkEarlyExit(const ks::EarlyExit& early) {
  ks::fuzz::require(early.status == ks::ExitStatus::Ok || early.status == ks::ExitStatus::Usage,
                    "an early exit with a status but 0 or 2");
  ks::fuzz::require(!early.message.empty() && early.message.back() == '\n', "an early exit's text is no whole line");
  if (early.status != ks::ExitStatus::Usage) return;
  ks::fuzz::require(early.message.rfind("killer-sudoku: ", 0) == 0, "a refusal that does not name the program");
  ks::fuzz::require(early.message.find('\n') == early.message.size() - 1, "a refusal of more than one line");
}

void checkOptions(const ks::ProgramOptions& options) {
  ks::fuzz::require(options.scale >= 0, "a negative scale");
  if (options.pngPath) {
    const std::string& png = *options.pngPath;
    ks::fuzz::require(png.size() <= 1 || png.front() != '-', "--png took an option as its FILE");
  }
  if (options.why) {
    ks::fuzz::require(options.explain != ks::ExplainFormat::None, "--why without an explanation");
    ks::fuzz::require(options.why->cell >= 0 && options.why->cell < 81, "--why names no cell of the board");
    ks::fuzz::require(options.why->digit >= 0 && options.why->digit <= 9, "--why names no digit");
  }
}

bool sameQuery(const std::optional<ks::CellQuery>& a, const std::optional<ks::CellQuery>& b) {
  if (!a || !b) return a.has_value() == b.has_value();
  return a->cell == b->cell && a->digit == b->digit;
}

bool sameResult(const ks::Result<ks::ProgramOptions, ks::EarlyExit>& a,
                const ks::Result<ks::ProgramOptions, ks::EarlyExit>& b) {
  if (a.ok() != b.ok()) return false;
  if (!a.ok()) return a.error().message == b.error().message && a.error().status == b.error().status;
  const auto& x = a.value();
  const auto& y = b.value();
  return x.puzzlePath == y.puzzlePath && x.headless == y.headless && x.cube == y.cube && x.text == y.text &&
         x.pngPath == y.pngPath && x.scale == y.scale && x.explain == y.explain && sameQuery(x.why, y.why);
}

}  // namespace

KS_FUZZ_TARGET("command_line") {
  const std::vector<std::string> arguments = argumentsOf(input);
  std::vector<const char*> argv;
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(arguments.size());
  const auto parsed = ks::parseCommandLine(argc, argv.data());
  if (!parsed.ok())
    checkEarlyExit(parsed.error());
  else
    checkOptions(parsed.value());
  ks::fuzz::require(sameResult(parsed, ks::parseCommandLine(argc, argv.data())),
                    "the same arguments parsed twice differ");
}
