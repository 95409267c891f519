#pragma once
// The JSON object behind any of the f-puzzles forms (the JSON itself, a link, a bare payload), for the readers
// that need more of it than the puzzle: the progress reader takes the grid's values and pencil marks.

#include <string_view>

#include <nlohmann/json.hpp>

#include "formats/PuzzleModel.h"

namespace ks {

Result<nlohmann::json> fpuzzlesJson(std::string_view text);

}  // namespace ks
