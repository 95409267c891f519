#pragma once
// The digits of a mask as a reader writes them, smallest first: "37", or "3,7" with a separator; "" for none.
// The one spelling of a digit set in the program's text and JSON.

#include <string>
#include <string_view>

#include "core/Board.h"

namespace ks {

std::string digitText(DigitMask digits, std::string_view separator = {});

}  // namespace ks
