#pragma once
// f-puzzles puzzles: the JSON itself, a `https://f-puzzles.com/?load=PAYLOAD` link, a SudokuPad link
// `https://sudokupad.app/fpuzzlesPAYLOAD`, or the bare PAYLOAD, which is the JSON compressed with lz-string
// to base64. Of the JSON: `size`, the `grid` (a value counts only with "given": true; `region` other than the
// usual boxes is a jigsaw) and `killercage` ({"cells": ["R1C1", ...], "value": "15"}, the value a decimal
// text or absent for no sum). Every other key that holds something is a variant rule, except the words
// around the puzzle (title, author, ruleset, solution and the site's own settings).

#include <string_view>
#include <vector>

#include "core/Puzzle.h"
#include "formats/PuzzleModel.h"

namespace ks {

// A link of either site, or JSON text.
bool looksLikeFPuzzlesLink(std::string_view text);
// Base64 only, and it decompresses to a JSON object with a size and a grid.
bool looksLikeFPuzzlesPayload(std::string_view text);
ReadResult readFPuzzles(std::string_view text);
// A `https://f-puzzles.com/?load=` link, which the site and SudokuPad both open.
// The puzzle's cages as every writer starts from them (cagesOfPuzzle), sums all given, and its givens.
WriteResult writeFPuzzles(const std::vector<ModelCage>& cages, const ModelGivens& givens);

}  // namespace ks
