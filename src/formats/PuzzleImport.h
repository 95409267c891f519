#pragma once
// A puzzle text in any exchange format, to the Puzzle the program plays: the format named, or the one its
// content has; the PuzzleFile through its reader (formats/PuzzleFileReader.h), every other format through its reader
// and the import rules.

#include <optional>
#include <string_view>

#include "formats/FormatTable.h"
#include "formats/ImportRules.h"

namespace ks {

// A PuzzleFile that does not load is refused with the program's own message ("invalid file").
ImportResult importPuzzleText(std::string_view text, std::optional<FormatId> format = std::nullopt);

}  // namespace ks
