#include "tools/check/CheckCommand.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "io/Output.h"
#include "tools/OptionValues.h"
#include "tools/SubCommandLine.h"
#include "tools/check/CheckJson.h"
#include "tools/check/CheckPuzzle.h"
#include "tools/check/CheckText.h"

namespace ks {

std::optional<int> parseCheckOptions(int argc, const char* const* argv, CheckOptions& options) {
  CLI::App app{"Checks puzzle files: layout problems, and whether the puzzle has no, one or several solutions.",
               "killer-sudoku check"};
  std::string timeoutText;
  app.add_option("PUZZLE", options.files, "Puzzle files to check (- for standard input)")->required();
  app.add_flag("--json", options.json, "One JSON object per file and line");
  app.add_option("--timeout", timeoutText, "Give up a search after this many seconds")
      ->check(CLI::Validator([](std::string& value) { return secondsProblem(value); }, ""))
      ->type_name("SECONDS");
  if (const std::optional<int> status = parseSubCommandLine(app, argc, argv)) return status;
  if (!timeoutText.empty()) options.timeoutSeconds = readSeconds(timeoutText);
  return std::nullopt;
}

int runCheckCommand(int argc, const char* const* argv) {
  CheckOptions options;
  if (const std::optional<int> status = parseCheckOptions(argc, argv, options)) return *status;
  ExitStatus status = ExitStatus::Ok;
  for (std::size_t k = 0; k < options.files.size(); ++k) {
    const CheckReport report = checkPuzzleFile(options.files[k], options.timeoutSeconds);
    if (options.json)
      standardOutput().write(reportAsJsonLine(report));
    else
      standardOutput().write((k > 0 ? "\n" : "") + reportForPeople(report));
    if (!isGood(report)) status = ExitStatus::Failed;
  }
  return standardOutput().exitStatus(status);
}

}  // namespace ks
