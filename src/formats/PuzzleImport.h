#pragma once
// A puzzle text in any exchange format, to the Puzzle the program plays: the format named, or the one its
// content has, through that format's reader in the format table.

#include <optional>
#include <string_view>

#include "formats/FormatTable.h"
#include "formats/ImportRules.h"

namespace ks {

// A PuzzleFile that does not load is refused: as a text that matches no format when the format was left to
// detection, as an incomplete PuzzleFile when it was named.
// For a text that is no complete PuzzleFile and has the look of no other format.
inline constexpr const char* kMatchesNoFormat =
    "the text matches no puzzle format (and is no complete PuzzleFile: nine grid lines, then one sum line per "
    "cage); 'killer-sudoku formats' lists the formats";

ImportResult importPuzzleText(std::string_view text, std::optional<FormatId> format = std::nullopt);

}  // namespace ks
