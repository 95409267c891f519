/*
 * Builds a mask's text by testing each digit's bit in turn.
 */
#include "core/DigitText.h"

namespace ks {

std::string digitText(DigitMask digits, std::string_view separator) {
  std::string out;
  for (int d = 1; d <= kSide; ++d) {
    if ((digits & digitBit(d)) == 0) continue;
    // Still empty before the first digit, so no separator leads.
    if (!out.empty()) out += separator;
    out += static_cast<char>('0' + d);
  }
  return out;
}

}  // namespace ks
