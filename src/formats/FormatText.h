#pragma once
// Small text helpers of the readers: whole numbers and white space. Cells are named by core/Cell.h.

#include <optional>
#include <string>
#include <string_view>

namespace ks {

// A whole decimal number of at most `maxDigits` digits (no sign, no blanks); nothing otherwise.
std::optional<int> parseWholeNumber(std::string_view text, int maxDigits = 6);

bool isBlank(char ch);                             // space, tab, CR, LF, VT, FF
std::string_view trimmed(std::string_view text);   // without white space at either end
std::string withoutBlanks(std::string_view text);  // every white space character removed

}  // namespace ks
