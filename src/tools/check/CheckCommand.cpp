/*
 * Parses the options, then turns each named input into one or more reports and writes each report
 * as soon as it is ready. A named file gives one report, while standard input may give one for
 * each puzzle it carries. Everything goes through one lambda, which picks the format and keeps the
 * exit status. A load failure becomes a report too, so the remaining inputs are still checked.
 */
#include "tools/check/CheckCommand.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "io/Output.h"
#include "io/PuzzleStream.h"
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
  // The validator returns the reason for a refusal, and an empty string means that the value is
  // accepted.
  app.add_option("--timeout", timeoutText, "Give up a search after this many seconds")
      ->check(CLI::Validator([](std::string& value) { return secondsProblem(value); }, ""))
      ->type_name("SECONDS");
  if (const std::optional<int> status = parseSubCommandLine(app, argc, argv)) return status;
  // The validator has already run the same reader on this text. Without the option the timeout
  // stays unset and the search gets no deadline.
  if (!timeoutText.empty()) options.timeoutSeconds = readSeconds(timeoutText);
  return std::nullopt;
}

int runCheckCommand(int argc, const char* const* argv) {
  CheckOptions options;
  if (const std::optional<int> status = parseCheckOptions(argc, argv, options)) return *status;
  ExitStatus status = ExitStatus::Ok;
  std::size_t written = 0;
  const auto say = [&](const CheckReport& report) {
    if (options.json)
      standardOutput().write(reportAsJsonLine(report));
    else
      standardOutput().write((written > 0 ? "\n" : "") + reportForPeople(report));
    ++written;
    // One bad report fails the whole run, and later good ones do not reset the status.
    if (!isGood(report)) status = ExitStatus::Failed;
  };
  for (const std::string& file : options.files) {
    if (file != "-") {
      say(checkPuzzleFile(file, options.timeoutSeconds));
      continue;
    }
    // Standard input may carry many puzzles (generate --json), each checked under its own name, or one text.
    Result<std::string> text = readStandardInputText();
    if (!text) {
      say(loadErrorReport(file, text.error()));
      continue;
    }
    if (!looksLikePuzzleStream(text.value())) {
      say(checkPuzzleText(file, text.value(), options.timeoutSeconds));
      continue;
    }
    Result<std::vector<NamedPuzzle>> piped = readPuzzleStream(text.value());
    if (!piped) {
      say(loadErrorReport(file, piped.error()));
      continue;
    }
    for (NamedPuzzle& named : piped.value())
      say(checkPuzzle(named.name, ImportedPuzzle{named.puzzle, std::move(named.warnings), {}}, options.timeoutSeconds));
  }
  return standardOutput().exitStatus(status);
}

}  // namespace ks
