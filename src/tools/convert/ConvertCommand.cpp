/*
 * Converts one puzzle text from one exchange format to another. The command line is parsed first,
 * and a status from the parser ends the run before anything is read. After that the text is read,
 * imported, written by the target format into memory and only then sent to its destination, so a
 * failed import or conversion leaves the output untouched. Each failing step returns through fail,
 * which prints the reason and gives the exit status.
 */
#include "tools/convert/ConvertCommand.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "formats/FormatTable.h"
#include "formats/PuzzleImport.h"
#include "io/Output.h"
#include "io/OutputFile.h"
#include "io/PuzzleArgument.h"
#include "tools/SubCommandLine.h"

namespace ks {

namespace {

int fail(ExitStatus status, const std::string& message) {
  std::fprintf(stderr, "killer-sudoku convert: %s\n", message.c_str());
  return exitCode(status);
}

int convert(const ConvertOptions& options) {
  Result<std::string> text = readPuzzleText(options.puzzle);
  if (!text.ok()) return fail(ExitStatus::Failed, text.error());
  std::optional<FormatId> from;
  // Dereferenced without a test because the parser accepts a --from name only if it is in
  // formatTable. The same holds for --to below, so a caller that skips the parser must check the
  // names itself.
  if (options.from) from = findFormat(*options.from)->id;
  ImportResult imported = importPuzzleText(text.value(), from);
  if (!imported.ok()) return fail(ExitStatus::Failed, imported.error());
  // Warnings do not stop the conversion; they are passed on before the target format is tried.
  writeWarnings(options.puzzle, imported.value().warnings);
  const FormatInfo& target = *findFormat(options.to);
  WriteResult written = target.write(imported.value().puzzle);
  if (!written.ok())
    return fail(ExitStatus::Failed, "cannot write the puzzle as " + std::string(target.name) + ": " + written.error());
  std::string& out = written.value();
  // Ends the text with a line break, adding one only where the format's writer left it out.
  if (!out.ends_with('\n')) out += '\n';
  // No -o and an explicit standard output name take the same path from here on.
  const std::string path = options.output.value_or(std::string(kStandardOutputName));
  if (path == kStandardOutputName) {
    writeOutputFile(path, out);  // a failure is said by the channel
    // The status is asked of the channel after the write, so that a failed write can still change
    // it.
    return standardOutput().exitStatus(ExitStatus::Ok);
  }
  if (const Result<void> done = writeOutputFile(path, out); !done.ok())
    return fail(ExitStatus::Usage, cannotWrite(path, done.error()));
  return exitCode(ExitStatus::Ok);
}

}  // namespace

std::optional<int> parseConvertOptions(int argc, const char* const* argv, ConvertOptions& options) {
  // The accepted names come from the table itself, so a format added there is accepted by both
  // options at once.
  std::vector<std::string> names;
  for (const FormatInfo& format : formatTable()) names.emplace_back(format.name);
  CLI::App app{"Converts a puzzle between exchange formats (killer-sudoku formats lists them).",
               "killer-sudoku convert"};
  app.add_option("PUZZLE", options.puzzle, "Puzzle file, or - for standard input")->required();
  app.add_option("--from", options.from, "Format of the puzzle (default: recognised by its content)")
      ->check(CLI::IsMember(names))
      ->type_name("FORMAT");
  app.add_option("--to", options.to, "Format to write")->required()->check(CLI::IsMember(names))->type_name("FORMAT");
  app.add_option("-o,--output", options.output,
                 "Write to FILE (whole, or not at all) instead of standard output; - is standard output")
      ->type_name("FILE");
  return parseSubCommandLine(app, argc, argv);
}

int runConvertCommand(int argc, const char* const* argv) {
  ConvertOptions options;
  if (std::optional<int> early = parseConvertOptions(argc, argv, options)) return *early;
  return convert(options);
}

}  // namespace ks
