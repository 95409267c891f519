#include "formats/PuzzleImport.h"

namespace ks {

ImportResult importPuzzleText(std::string_view text, std::optional<FormatId> format) {
  const FormatId id = format.value_or(detectFormat(text));
  ImportResult imported = readFormat(id, text);
  // A detected PuzzleFile is only what is left when no other look matched, so its refusal says that.
  if (!format && id == FormatId::PuzzleFile && !imported.ok()) return FormatError{kMatchesNoFormat};
  return imported;
}

}  // namespace ks
