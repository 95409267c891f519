#pragma once
// Checks of a puzzle file's raw text that the loaded puzzle can no longer show. Pure: the caller reads the file.

#include <string_view>
#include <vector>

namespace ks {

// The grid lines (1..9) that start with a blank. The loader skips a field's leading blanks, so such a line
// loses a character in front and every cage number of it moves by one place.
std::vector<int> gridLinesStartingWithBlank(std::string_view content);

}  // namespace ks
