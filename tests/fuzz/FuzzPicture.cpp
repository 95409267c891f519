// The input is a puzzle text in any format, then a line "---", then a progress in any of its forms. Whatever
// imports is drawn as `picture --progress --candidates` draws it, with the user's digits struck and placed as
// highlights too, so that any cage map, sum, digit and mask reaches the painter. No input may make it crash,
// read out of bounds, leak, or fail to give a whole PDF. (PDF rather than SVG: cairo's SVG surface keeps a
// little memory for every cell group it paints, which a long run would pile up; the tests cover the groups.)
#include <string>
#include <string_view>

#include "display/BoardPictureRender.h"
#include "formats/Progress.h"
#include "formats/PuzzleImport.h"
#include "fuzz/FuzzTarget.h"
#include "tools/picture/PositionPicture.h"

KS_FUZZ_TARGET("picture") {
  using ks::fuzz::require;
  const std::size_t split = input.find("\n---\n");
  const std::string_view puzzleText = input.substr(0, split);
  const std::string_view progressText = split == std::string_view::npos ? std::string_view() : input.substr(split + 5);
  const ks::ImportResult imported = ks::importPuzzleText(puzzleText);
  if (!imported.ok()) return;
  const ks::Puzzle& puzzle = imported.value().puzzle;
  const ks::Result<ks::Progress> progress = ks::readProgress(progressText, &puzzle);
  ks::BoardPicture picture = ks::positionPicture(puzzle, progress.ok() ? progress.value() : ks::Progress{}, true);
  // The user's digits and notes double as highlights: cells shaded, notes struck, the first digit placed.
  for (int cell = 0; cell < ks::kCells; ++cell) {
    picture.highlights.cells[cell] = picture.digits[cell] != 0;
    picture.highlights.struck[cell] = picture.candidates[cell];
    picture.highlights.cages[puzzle.cageMap.cells()[cell]] = picture.digits[cell] % 2 == 1;
    if (!picture.highlights.placed && picture.digits[cell] != 0)
      picture.highlights.placed = ks::Placement{static_cast<std::uint8_t>(cell), picture.digits[cell]};
  }
  const ks::Result<std::string> pdf = ks::renderBoardPicture(picture, ks::PictureKind::Pdf);
  require(pdf.ok(), "the painter failed");
  require(pdf.value().rfind("%PDF-", 0) == 0 && pdf.value().find("%%EOF") != std::string::npos, "the PDF is not whole");
}
