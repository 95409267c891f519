#pragma once
// The one test of a character for a decimal digit, and of a number or character for a sudoku digit 1..9,
// shared by every reader of text.

namespace ks {

constexpr bool isDecimalDigit(char ch) { return ch >= '0' && ch <= '9'; }
constexpr bool isSudokuDigit(int digit) { return digit >= 1 && digit <= 9; }
constexpr bool isSudokuDigitChar(char ch) { return ch >= '1' && ch <= '9'; }

}  // namespace ks
