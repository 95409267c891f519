#pragma once
// Small text helpers of the readers: whole numbers and white space. Cells are named by core/Cell.h.

#include <optional>
#include <string>
#include <string_view>

namespace ks {

// A whole decimal number of at most `maxDigits` digits (no sign, no blanks); nothing otherwise.
std::optional<int> parseWholeNumber(std::string_view text, int maxDigits = 6);

// Input quoted in a message, with every byte that is no printing character shown as \xNN (\x00, \x1b): a NUL
// would cut the message short and an escape sequence would reach the user's terminal. Bytes from 0x80 up
// are kept, so UTF-8 stays readable.
std::string printable(std::string_view text);

// The text without the UTF-8 byte-order mark that some editors put in front of it.
std::string_view withoutByteOrderMark(std::string_view text);

bool isBlank(char ch);                             // space, tab, CR, LF, VT, FF
std::string_view trimmed(std::string_view text);   // without white space at either end
std::string withoutBlanks(std::string_view text);  // every white space character removed

}  // namespace ks
