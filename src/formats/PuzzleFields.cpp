#include "formats/PuzzleFields.h"

#include <algorithm>
#include <limits>

#include "core/DigitChars.h"

namespace ks {

namespace {

constexpr char kEndOfFileMark = 26;

bool endsField(char ch) { return ch == ',' || ch == '\r' || ch == '\n'; }

// Dropping the tabs and everything from the end-of-file mark on, once, lets the field rules below ignore both.
std::string cleanedText(std::string_view content) {
  std::string text;
  text.reserve(content.size());
  for (char ch : content) {
    if (ch == kEndOfFileMark) break;
    if (ch != '\t') text += ch;
  }
  return text;
}

}  // namespace

PuzzleFields::PuzzleFields(std::string_view content) : text_(cleanedText(content)) {}

std::optional<std::string> PuzzleFields::next() {
  if (onlyBlanksRemain()) return std::nullopt;
  skipLeadingBlanks();
  std::string field;
  if (text_[at_] == '"') {
    field = readQuoted();
    skipToFieldEnd();
  } else {
    field = readPlain();
  }
  consumeFieldEnd();
  return field;
}

bool PuzzleFields::onlyBlanksRemain() const {
  return std::all_of(text_.begin() + static_cast<std::ptrdiff_t>(at_), text_.end(), [](char ch) { return ch == ' '; });
}

void PuzzleFields::skipLeadingBlanks() {
  while (at_ < text_.size() && text_[at_] == ' ') ++at_;
}

std::string PuzzleFields::readQuoted() {
  ++at_;  // the opening quote
  std::size_t close = text_.find('"', at_);
  if (close == std::string::npos) close = text_.size();
  std::string field = text_.substr(at_, close - at_);
  at_ = std::min(close + 1, text_.size());
  return field;
}

std::string PuzzleFields::readPlain() {
  std::size_t start = at_;
  while (at_ < text_.size() && !endsField(text_[at_])) ++at_;
  return text_.substr(start, at_ - start);
}

void PuzzleFields::skipToFieldEnd() {
  while (at_ < text_.size() && !endsField(text_[at_])) ++at_;
}

// CR LF is a single line end; taking the LF with its CR keeps it from ending a second, empty field.
void PuzzleFields::consumeFieldEnd() {
  if (at_ >= text_.size()) return;
  char end = text_[at_++];
  if (end == '\r' && at_ < text_.size() && text_[at_] == '\n') ++at_;
}

namespace {

// The digits of a number as 0.digits x 10^point, read exactly so that rounding and the range check never
// depend on floating point. Exponents are clamped: anything that far out is out of range or rounds to 0.
struct DecimalNumber {
  bool negative = false;
  std::string digits;   // mantissa digits without leading zeros
  long long point = 0;  // position of the decimal point relative to the first of `digits`
};

constexpr long long kExponentClamp = 1'000'000'000;

std::size_t skipBlanks(std::string_view s, std::size_t at) {
  while (at < s.size() && s[at] == ' ') ++at;
  return at;
}

// The exponent behind the mantissa: e or E, an optional sign and digits; 0 when there is none. What follows
// it is no part of the number.
long long readExponent(std::string_view s, std::size_t at) {
  if (at >= s.size() || (s[at] != 'e' && s[at] != 'E')) return 0;
  ++at;
  bool negative = false;
  if (at < s.size() && (s[at] == '+' || s[at] == '-')) negative = s[at++] == '-';
  long long value = 0;
  for (; at < s.size() && isDecimalDigit(s[at]); ++at) value = std::min(kExponentClamp, value * 10 + (s[at] - '0'));
  return negative ? -value : value;
}

DecimalNumber scanDecimal(std::string_view s) {
  DecimalNumber n;
  std::size_t at = skipBlanks(s, 0);
  if (at < s.size() && (s[at] == '+' || s[at] == '-')) n.negative = s[at++] == '-';
  long long integerDigits = 0;
  bool anyDigit = false;
  for (; at < s.size() && isDecimalDigit(s[at]); ++at, anyDigit = true) {
    if (n.digits.empty() && s[at] == '0') continue;
    n.digits += s[at];
    ++integerDigits;
  }
  long long leadingFractionZeros = 0;
  if (at < s.size() && s[at] == '.') {
    for (++at; at < s.size() && isDecimalDigit(s[at]); ++at, anyDigit = true) {
      if (n.digits.empty() && s[at] == '0') {
        ++leadingFractionZeros;
        continue;
      }
      n.digits += s[at];
    }
  }
  if (!anyDigit) return {};
  n.point = integerDigits - leadingFractionZeros + readExponent(s, at);
  return n;
}

// Rounds 0.digits x 10^point to the nearest integer, ties to even; nothing when it cannot fit 16 bits.
std::optional<long> roundMagnitude(const DecimalNumber& n) {
  if (n.digits.empty() || n.point < 0) return 0;
  if (n.point > 5) return std::nullopt;  // at least 10^5
  auto point = static_cast<std::size_t>(n.point);
  long whole = 0;
  for (std::size_t i = 0; i < point; ++i) whole = whole * 10 + (i < n.digits.size() ? n.digits[i] - '0' : 0);
  if (point >= n.digits.size()) return whole;
  char first = n.digits[point];
  bool restNonZero = n.digits.find_first_not_of('0', point + 1) != std::string::npos;
  bool roundUp = first > '5' || (first == '5' && (restNonZero || whole % 2 == 1));
  return roundUp ? whole + 1 : whole;
}

}  // namespace

std::optional<std::int16_t> readNumber(std::string_view field) {
  DecimalNumber n = scanDecimal(field);
  std::optional<long> magnitude = roundMagnitude(n);
  if (!magnitude) return std::nullopt;
  long value = n.negative ? -*magnitude : *magnitude;
  if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
    return std::nullopt;
  return static_cast<std::int16_t>(value);
}

}  // namespace ks
