/*
 * Turns option text into numbers and, for text it refuses, into a reason. Both readers check the
 * form of the whole text before std::from_chars converts it. Each problem function asks its reader
 * first, so the two cannot disagree about what is accepted, and looks at the form again only to
 * choose the wording.
 */
#include "tools/OptionValues.h"

#include <charconv>
#include <cmath>

#include "core/DigitChars.h"
#include "formats/FormatText.h"

namespace ks {

namespace {

constexpr std::size_t kLongestShownValue = 40;

// The value as the user typed it, escaped and cut, for a reason that stays one short line.
std::string shown(std::string_view value) {
  std::string text(1, '\'');
  text.append(printable(value.substr(0, kLongestShownValue)));
  text.append(value.size() > kLongestShownValue ? "...'" : "'");
  return text;
}

std::size_t digitsFrom(std::string_view text, std::size_t at) {
  while (at < text.size() && isDecimalDigit(text[at])) ++at;
  return at;
}

// digits [. digits] [e [+-] digits], the whole text.
bool isPlainDecimal(std::string_view text) {
  std::size_t at = digitsFrom(text, 0);
  const bool whole = at > 0;
  if (at < text.size() && text[at] == '.') {
    const std::size_t fraction = at + 1;
    at = digitsFrom(text, fraction);
    // ".5" and "5." both pass; a lone "." has no digit on either side and is refused.
    if (!whole && at == fraction) return false;
  } else if (!whole) {
    return false;
  }
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    std::size_t exponent = at + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    at = digitsFrom(text, exponent);
    // An exponent mark needs digits after it: in "1e+" both positions are 3, so the text is
    // refused.
    if (at == exponent) return false;
  }
  return at == text.size();
}

}  // namespace

std::optional<double> readSeconds(std::string_view value) {
  // from_chars alone would also take a leading minus, "inf" and "nan", so the form has to be
  // checked first.
  if (!isPlainDecimal(value)) return std::nullopt;
  double seconds = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seconds);
  if (end != value.data() + value.size()) return std::nullopt;
  if (error == std::errc::result_out_of_range) seconds = HUGE_VAL;  // beyond any search: no limit at all
  if (!(seconds > 0)) return std::nullopt;
  return seconds;
}

std::string secondsProblem(std::string_view value) {
  if (readSeconds(value)) return {};
  // "-5" and "0" are numbers on the wrong side of the limit, so the reason names the limit; "abc"
  // is quoted back instead.
  const bool negative = value.starts_with('-') && isPlainDecimal(value.substr(1));
  if (negative || isPlainDecimal(value)) return "must be more than 0";
  return shown(value).append(" is not a number of seconds");
}

std::optional<int> readWholeNumber(std::string_view value, int least, int most) {
  if (value.empty() || digitsFrom(value, 0) != value.size()) return std::nullopt;
  int number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  // Digits too many for an int, such as 99999999999, leave through the error code and are later
  // reported as out of range.
  if (error != std::errc{} || end != value.data() + value.size() || number < least || number > most)
    return std::nullopt;
  return number;
}

std::string wholeNumberProblem(std::string_view value, int least, int most) {
  if (readWholeNumber(value, least, most)) return {};
  const bool digits = !value.empty() && digitsFrom(value, 0) == value.size();
  const bool negative = value.size() > 1 && value.front() == '-' && digitsFrom(value, 1) == value.size();
  if (digits || negative) return "must be from " + std::to_string(least) + " to " + std::to_string(most);
  return shown(value).append(" is not a whole number");
}

}  // namespace ks
