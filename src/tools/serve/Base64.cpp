/*
 * Encodes three bytes at a time into four characters, filling a short last group with "="; the
 * single byte "M" becomes "TQ==", and empty input gives empty text.
 */
#include "tools/serve/Base64.h"

#include <cstdint>

namespace ks {

std::string base64(std::string_view bytes) {
  constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t k = 0; k < bytes.size(); k += 3) {
    const std::size_t left = bytes.size() - k;
    // Without the step through unsigned char, a byte from 0x80 up could be sign-extended and spill
    // ones over the group's other bits.
    std::uint32_t group = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[k])) << 16;
    if (left > 1) group |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[k + 1])) << 8;
    if (left > 2) group |= static_cast<unsigned char>(bytes[k + 2]);
    text += kDigits[(group >> 18) & 63];
    text += kDigits[(group >> 12) & 63];
    text += left > 1 ? kDigits[(group >> 6) & 63] : '=';
    text += left > 2 ? kDigits[group & 63] : '=';
  }
  return text;
}

}  // namespace ks
