#include "tools/check/CheckCommand.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "io/Output.h"
#include "io/PuzzleArgument.h"
#include "io/PuzzleStream.h"
#include "tools/SubCommandLine.h"
#include "tools/check/CheckJson.h"
#include "tools/check/CheckPuzzle.h"
#include "tools/check/CheckText.h"

namespace ks {

int runCheckCommand(int argc, const char* const* argv) {
  CLI::App app{"Checks puzzle files: layout problems, and whether the puzzle has no, one or several solutions.",
               "killer-sudoku check"};
  std::vector<std::string> files;
  bool json = false;
  std::optional<double> timeout;
  app.add_option("PUZZLE", files, "Puzzle files to check")->required();
  app.add_flag("--json", json, "One JSON object per file and line");
  app.add_option("--timeout", timeout, "Give up a search after this many seconds")
      ->check(CLI::PositiveNumber)
      ->type_name("SECONDS");
  if (const std::optional<int> status = parseSubCommandLine(app, argc, argv)) return *status;
  if (timeout && !(*timeout > 0)) {  // the range check lets "nan" through
    std::fprintf(stderr, "killer-sudoku check: --timeout: %s is not a number of seconds above 0 (see --help)\n",
                 std::to_string(*timeout).c_str());
    return exitCode(ExitStatus::Usage);
  }
  ExitStatus status = ExitStatus::Ok;
  std::size_t written = 0;
  const auto say = [&](const CheckReport& report) {
    if (json)
      standardOutput().write(reportAsJsonLine(report));
    else
      standardOutput().write((written > 0 ? "\n" : "") + reportForPeople(report));
    ++written;
    if (!isGood(report)) status = ExitStatus::Failed;
  };
  for (const std::string& file : files) {
    if (file != "-") {
      say(checkPuzzleFile(file, timeout));
      continue;
    }
    // Standard input may carry many puzzles (generate --json); each is checked under its own name.
    Result<std::vector<NamedPuzzle>> piped = readStandardInputPuzzles();
    if (!piped) {
      say(loadErrorReport(file, piped.error()));
      continue;
    }
    for (const NamedPuzzle& named : piped.value()) {
      writeWarnings(named.name, named.warnings);
      say(checkPuzzle(named.name, named.puzzle, timeout));
    }
  }
  return standardOutput().exitStatus(status);
}

}  // namespace ks
