#pragma once
// A walkthrough as the bytes of a PDF: four steps to an A4 page, each a small board in colour with its text
// beneath, the puzzle's title and the steps' numbers at the head of every page.

#include <string>

#include "core/Result.h"
#include "tools/walkthrough/Walkthrough.h"

namespace ks {

inline constexpr int kStepsPerPage = 4;

Result<std::string> renderWalkthroughPages(const Walkthrough& walkthrough);

}  // namespace ks
