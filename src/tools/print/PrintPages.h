#pragma once
// The printed puzzles as the bytes of a PDF: the boards in black and white, as many to a page as asked, each
// titled; with `solutions`, the solution grids on the pages after the last puzzle.

#include <string>
#include <vector>

#include "core/Result.h"
#include "tools/print/PrintLayout.h"

namespace ks {

Result<std::string> renderPrintPages(const std::vector<PrintedPuzzle>& puzzles, int perPage, bool solutions);

}  // namespace ks
