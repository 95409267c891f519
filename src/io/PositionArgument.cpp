/*
 * Builds a position from one or two texts. The puzzle is imported first because a separate
 * progress text is read against it, and the first failure ends the work with an error about the
 * file concerned.
 */
#include "io/PositionArgument.h"

#include "formats/FormatTable.h"
#include "formats/Progress.h"
#include "formats/PuzzleImport.h"
#include "io/PuzzleArgument.h"

namespace ks {

namespace {

// What the readers say is about the text; a file that cannot be read already names itself (readPuzzleText).
Error about(const std::string& path, const std::string& message) { return Error{path + ": " + message}; }

}  // namespace

Result<UserPosition> readPositionArguments(const std::string& puzzlePath, const std::string& progressPath) {
  Result<std::string> text = readPuzzleText(puzzlePath);
  if (!text.ok()) return Error{text.error()};
  const std::string& puzzleText = text.value();
  ImportResult imported = importPuzzleText(puzzleText);
  if (!imported.ok()) return about(puzzlePath, imported.error());
  // Written before any progress is read, so the warnings appear even when the progress is then
  // refused.
  writeWarnings(puzzlePath, imported.value().warnings);
  UserPosition position{imported.value().puzzle, {}};
  if (progressPath.empty()) {
    // In the other formats the progress stays as it was value-initialised above.
    if (detectFormat(puzzleText) != FormatId::FPuzzles) return position;
    // The same text is read a second time, now for its progress, with no puzzle passed along.
    Result<Progress> own = readProgress(puzzleText, nullptr);
    if (!own.ok()) return about(puzzlePath, own.error());
    position.progress = own.value();
    return position;
  }
  Result<std::string> progressText = readPuzzleText(progressPath);
  if (!progressText.ok()) return Error{progressText.error()};
  Result<Progress> progress = readProgress(progressText.value(), &position.puzzle);
  if (!progress.ok()) return about(progressPath, progress.error());
  position.progress = progress.value();
  return position;
}

}  // namespace ks
