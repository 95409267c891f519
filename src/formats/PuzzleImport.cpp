#include "formats/PuzzleImport.h"

#include "formats/PuzzleFileReader.h"

namespace ks {

ImportResult importPuzzleText(std::string_view text, std::optional<FormatId> format) {
  const FormatId id = format.value_or(detectFormat(text));
  if (id == FormatId::PuzzleFile) {
    const LoadResult loaded = parsePuzzle(text);
    if (failureOf(loaded))
      return FormatError{format ? "the text is no complete PuzzleFile (nine grid lines, then one sum line per cage)"
                                : kMatchesNoFormat};
    return ImportedPuzzle{std::get<Puzzle>(loaded), {}, {}};
  }
  ReadResult read = readFormat(id, text);
  if (auto* error = std::get_if<FormatError>(&read)) return *error;
  return importModel(std::get<PuzzleModel>(read));
}

}  // namespace ks
