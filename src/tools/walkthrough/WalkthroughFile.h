#pragma once
// The walkthrough as a file, for `solve PUZZLE --walkthrough FILE.pdf`: what the command line must hold for it,
// and the PDF of an explained solve written whole.

#include <cstddef>
#include <optional>
#include <string>

#include "core/Puzzle.h"
#include "core/Result.h"
#include "explain/SolveExplanation.h"

namespace ks {

// Why the command line cannot have a walkthrough (the file is no .pdf, or there is not exactly one puzzle);
// checked before anything is solved.
std::optional<std::string> walkthroughRefusal(const std::string& path, std::size_t puzzles);

// The title of the walkthrough of a puzzle file: its name without its folders.
std::string walkthroughTitle(const std::string& puzzlePath);

Result<void> writeWalkthrough(const std::string& title, const Puzzle& puzzle, const SolveExplanation& explanation,
                              const std::string& path);

}  // namespace ks
