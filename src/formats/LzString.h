#pragma once
// The lz-string coding that f-puzzles links carry: an LZW variant over UTF-16 code units whose bit stream is
// written six bits to a character of the base64 alphabet (A-Z a-z 0-9 + /, '=' padding). Written here from
// the description of the algorithm; the texts on both sides are UTF-8.

#include <optional>
#include <string>
#include <string_view>

namespace ks {

// A decompressed text is cut off (and refused) past this many code units: the coding can grow quadratically,
// so a short payload could otherwise ask for gigabytes.
inline constexpr std::size_t kMaxLzOutputUnits = std::size_t{4} << 20;

// The text, or nothing when the payload is not lz-string base64 (a character outside the alphabet before the
// end code, a code that names no entry, no end code, or an output over the bound above).
std::optional<std::string> lzDecompressFromBase64(std::string_view payload);

std::string lzCompressToBase64(std::string_view text);

}  // namespace ks
