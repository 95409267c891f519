#include "io/PuzzleArgument.h"

#include <array>
#include <cstdio>

#include "formats/PuzzleImport.h"

namespace ks {

namespace {

constexpr std::string_view kStandardInputName = "-";

// Reads at most one byte more than the limit, so that a larger input is refused, not read whole.
std::variant<std::string, LoadFailure> readStandardInput() {
  std::string content;
  std::array<char, 65536> chunk{};
  for (;;) {
    const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), stdin);
    content.append(chunk.data(), got);
    if (content.size() > static_cast<std::size_t>(kMaxPuzzleFileBytes)) return LoadFailure::InvalidFile;
    if (got < chunk.size()) break;
  }
  if (std::ferror(stdin) != 0) return LoadFailure::InvalidFile;
  return content;
}

}  // namespace

std::variant<std::string, LoadFailure> readPuzzleText(const std::string& path) {
  if (path == kStandardInputName) return readStandardInput();
  std::string content;
  if (std::optional<LoadFailure> failure = readPuzzleFile(path, content)) return *failure;
  return content;
}

PuzzleArgumentResult readPuzzleArgument(const std::string& path, std::vector<std::string>& warnings) {
  auto text = readPuzzleText(path);
  if (const LoadFailure* failure = std::get_if<LoadFailure>(&text))
    return PuzzleArgumentError{loadFailureMessage(*failure, path)};
  ImportResult imported = importPuzzleText(std::get<std::string>(text));
  if (const FormatError* error = std::get_if<FormatError>(&imported)) return PuzzleArgumentError{error->message};
  ImportedPuzzle& puzzle = std::get<ImportedPuzzle>(imported);
  warnings.insert(warnings.end(), puzzle.warnings.begin(), puzzle.warnings.end());
  return puzzle.puzzle;
}

PuzzleArgumentResult readPuzzleArgument(const std::string& path) {
  std::vector<std::string> warnings;
  PuzzleArgumentResult result = readPuzzleArgument(path, warnings);
  writeWarnings(path, warnings);
  return result;
}

bool importProgramPuzzle(const std::string& path, std::optional<Puzzle>& imported) {
  std::string content;
  if (readPuzzleFile(path, content)) return true;
  const FormatId format = detectFormat(content);
  if (format == FormatId::PuzzleFile) return true;
  ImportResult result = importPuzzleText(content, format);
  if (const FormatError* error = std::get_if<FormatError>(&result)) {
    std::fprintf(stderr, "killer-sudoku: %s: %s\n", path.c_str(), error->message.c_str());
    return false;
  }
  writeWarnings(path, std::get<ImportedPuzzle>(result).warnings);
  imported = std::get<ImportedPuzzle>(result).puzzle;
  return true;
}

void writeWarnings(const std::string& path, const std::vector<std::string>& warnings) {
  for (const std::string& warning : warnings)
    std::fprintf(stderr, "killer-sudoku: %s: warning: %s\n", path.c_str(), warning.c_str());
}

}  // namespace ks
