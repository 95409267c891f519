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
  Result<std::string> text = readPuzzleText(puzzlePath);
  if (!text.ok()) return about(puzzlePath, text.error());
  const std::string& puzzleText = text.value();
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
  Result<std::string> progressText = readPuzzleText(progressPath);
  if (!progressText.ok()) return about(progressPath, progressText.error());
  Result<Progress> progress = readProgress(progressText.value(), &position.puzzle);
  if (!progress.ok()) return about(progressPath, progress.error());
  position.progress = progress.value();
  return position;
}

}  // namespace ks
