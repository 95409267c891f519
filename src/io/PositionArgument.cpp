#include "io/PositionArgument.h"

#include <variant>

#include "formats/FormatTable.h"
#include "formats/Progress.h"
#include "formats/PuzzleImport.h"
#include "io/PuzzleArgument.h"

namespace ks {

namespace {

Error about(const std::string& path, const std::string& message) { return Error{path + ": " + message}; }

}  // namespace

Result<UserPosition> readPositionArguments(const std::string& puzzlePath, const std::string& progressPath) {
  auto text = readPuzzleText(puzzlePath);
  if (const auto* failure = std::get_if<PuzzleArgumentError>(&text)) return about(puzzlePath, failure->message);
  const std::string& puzzleText = std::get<std::string>(text);
  ImportResult imported = importPuzzleText(puzzleText);
  if (const FormatError* error = std::get_if<FormatError>(&imported)) return about(puzzlePath, error->message);
  writeWarnings(puzzlePath, std::get<ImportedPuzzle>(imported).warnings);
  UserPosition position{std::get<ImportedPuzzle>(imported).puzzle, {}};
  if (progressPath.empty()) {
    if (detectFormat(puzzleText) != FormatId::FPuzzles) return position;
    Result<Progress> own = readProgress(puzzleText, nullptr);
    if (!own.ok()) return about(puzzlePath, own.error());
    position.progress = own.value();
    return position;
  }
  auto progressText = readPuzzleText(progressPath);
  if (const auto* failure = std::get_if<PuzzleArgumentError>(&progressText))
    return about(progressPath, failure->message);
  Result<Progress> progress = readProgress(std::get<std::string>(progressText), &position.puzzle);
  if (!progress.ok()) return about(progressPath, progress.error());
  position.progress = progress.value();
  return position;
}

}  // namespace ks
