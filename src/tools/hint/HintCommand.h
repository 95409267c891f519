#pragma once
// `killer-sudoku hint PUZZLE [--progress FILE] [--level 1|2|3] [--logic panel|killer|all] [--json] [--apply]
// [--timeout SECONDS]`: rule breaks, mistakes and the next step from the user's own position.

namespace ks {

int runHintCommand(int argc, const char* const* argv);

}  // namespace ks
