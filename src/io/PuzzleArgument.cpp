/*
 * Gets from a name on the command line to a puzzle in two steps: readPuzzleText fetches the
 * content and puzzleOfText imports it. The overloads of readPuzzleArgument join the two and differ
 * in where the warnings go. importProgramPuzzle takes its own path, since it must leave some files
 * to its caller.
 */
#include "io/PuzzleArgument.h"

#include <unistd.h>

#include <cstdio>

#include "formats/FormatText.h"
#include "formats/PuzzleImport.h"
#include "io/LoadProblem.h"

namespace ks {

namespace {

constexpr std::string_view kStandardInputName = "-";

Result<std::string, LoadFailure> readStandardInput() {
  std::string content;
  // A filled optional is the failure; an empty one means the content was read to its end.
  if (std::optional<LoadFailure> failure = readBounded(STDIN_FILENO, content)) return *failure;
  return content;
}

}  // namespace

Result<std::string> readPuzzleText(const std::string& path) {
  if (path == kStandardInputName) {
    Result<std::string, LoadFailure> text = readStandardInput();
    if (!text.ok()) return Error{"standard input cannot be read to its end, or holds more than 1 MiB"};
    return std::move(text).value();
  }
  std::string content;
  if (std::optional<LoadFailure> failure = readPuzzleFile(path, content))
    return Error{loadProblemWords(path, *failure)};
  return content;
}

Result<Puzzle> puzzleOfText(std::string_view text, std::vector<std::string>& warnings) {
  ImportResult imported = importPuzzleText(text);
  if (!imported.ok()) return Error{imported.error()};
  ImportedPuzzle& puzzle = imported.value();
  // Appended, so warnings the caller already holds are kept; a refused text adds none.
  warnings.insert(warnings.end(), puzzle.warnings.begin(), puzzle.warnings.end());
  return puzzle.puzzle;
}

Result<Puzzle> readPuzzleArgument(const std::string& path, std::vector<std::string>& warnings) {
  Result<std::string> text = readPuzzleText(path);
  if (!text.ok()) return Error{text.error()};
  return puzzleOfText(text.value(), warnings);
}

Result<Puzzle> readPuzzleArgument(const std::string& path) {
  std::vector<std::string> warnings;
  Result<Puzzle> result = readPuzzleArgument(path, warnings);
  writeWarnings(path, warnings);
  return result;
}

// "-" is an ordinary file name here, because readPuzzleFile is called directly and not through
// readPuzzleText.
bool importProgramPuzzle(const std::string& path, std::optional<Puzzle>& imported) {
  std::string content;
  // The failure is dropped without a message: true means only that the caller may go on, and the
  // empty `imported` tells it that nothing was imported.
  if (readPuzzleFile(path, content)) return true;
  const FormatId format = detectFormat(content);
  if (format == FormatId::PuzzleFile) return true;
  // The format found above is passed on, so the import works with the very format that was tested.
  ImportResult result = importPuzzleText(content, format);
  if (!result.ok()) {
    std::fprintf(stderr, "killer-sudoku: %s: %s\n", printable(path).c_str(), result.error().c_str());
    return false;
  }
  writeWarnings(path, result.value().warnings);
  imported = result.value().puzzle;
  return true;
}

void writeWarnings(const std::string& path, const std::vector<std::string>& warnings) {
  for (const std::string& warning : warnings)
    std::fprintf(stderr, "killer-sudoku: %s: warning: %s\n", printable(path).c_str(), printable(warning).c_str());
}

}  // namespace ks
