#include "tools/convert/ConvertCommand.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "formats/FormatTable.h"
#include "formats/PuzzleImport.h"
#include "io/Output.h"
#include "io/PuzzleArgument.h"
#include "io/WholeFile.h"
#include "tools/SubCommandLine.h"

namespace ks {

namespace {

struct ConvertOptions {
  std::string puzzle;
  std::optional<std::string> from;
  std::string to;
  std::optional<std::string> output;
};

int fail(ExitStatus status, const std::string& message) {
  std::fprintf(stderr, "killer-sudoku convert: %s\n", message.c_str());
  return exitCode(status);
}

int convert(const ConvertOptions& options) {
  auto text = readPuzzleText(options.puzzle);
  if (const LoadFailure* failure = std::get_if<LoadFailure>(&text))
    return fail(ExitStatus::Failed, loadFailureMessage(*failure, options.puzzle));
  std::optional<FormatId> from;
  if (options.from) from = findFormat(*options.from)->id;
  ImportResult imported = importPuzzleText(std::get<std::string>(text), from);
  if (const FormatError* error = std::get_if<FormatError>(&imported)) return fail(ExitStatus::Failed, error->message);
  writeWarnings(options.puzzle, std::get<ImportedPuzzle>(imported).warnings);
  const FormatInfo& target = *findFormat(options.to);
  WriteResult written = target.write(std::get<ImportedPuzzle>(imported).puzzle);
  if (const FormatError* error = std::get_if<FormatError>(&written))
    return fail(ExitStatus::Failed, "cannot write the puzzle as " + std::string(target.name) + ": " + error->message);
  std::string& out = std::get<std::string>(written);
  if (!out.ends_with('\n')) out += '\n';
  if (!options.output) {
    standardOutput().write(out);  // a failure is said by the channel
    return standardOutput().exitStatus(ExitStatus::Ok);
  }
  if (!writeWholeFile(*options.output, out).ok()) return fail(ExitStatus::Usage, "cannot write " + *options.output);
  return exitCode(ExitStatus::Ok);
}

}  // namespace

int runConvertCommand(int argc, const char* const* argv) {
  ConvertOptions options;
  std::vector<std::string> names;
  for (const FormatInfo& format : formatTable()) names.emplace_back(format.name);
  CLI::App app{"Converts a puzzle between exchange formats (killer-sudoku formats lists them).",
               "killer-sudoku convert"};
  app.add_option("PUZZLE", options.puzzle, "Puzzle file, or - for standard input")->required();
  app.add_option("--from", options.from, "Format of the puzzle (default: recognised by its content)")
      ->check(CLI::IsMember(names))
      ->type_name("FORMAT");
  app.add_option("--to", options.to, "Format to write")->required()->check(CLI::IsMember(names))->type_name("FORMAT");
  app.add_option("-o,--output", options.output, "Write to FILE instead of standard output")->type_name("FILE");
  if (std::optional<int> early = parseSubCommandLine(app, argc, argv)) return *early;
  return convert(options);
}

}  // namespace ks
