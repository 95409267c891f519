/*
 * Holds the checks, the title and the writing behind a walkthrough asked for along with a solve.
 */
#include "tools/walkthrough/WalkthroughFile.h"

#include <filesystem>

#include "display/BoardPicture.h"
#include "io/OutputFile.h"
#include "tools/walkthrough/WalkthroughPages.h"

namespace ks {

std::optional<std::string> walkthroughRefusal(const std::string& path, std::size_t puzzles) {
  if (pictureKindOf(path) != PictureKind::Pdf) return cannotWrite(path, "a walkthrough is a .pdf file");
  // Zero is refused as well as two or more.
  if (puzzles != 1) return "--walkthrough draws the solve of one puzzle, not " + std::to_string(puzzles);
  return std::nullopt;
}

std::string walkthroughTitle(const std::string& puzzlePath) {
  // "puzzles/a.txt" gives "a.txt"; "-" is no file name, so it gets words instead.
  return puzzlePath == "-" ? "standard input" : std::filesystem::path(puzzlePath).filename().string();
}

Result<void> writeWalkthrough(const std::string& title, const Puzzle& puzzle, const SolveExplanation& explanation,
                              const std::string& path) {
  // A failed rendering is passed on as it is, without a check here.
  return writeDrawnFile(path, renderWalkthroughPages(walkthroughOf(title, puzzle, explanation)));
}

}  // namespace ks
