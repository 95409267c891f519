#pragma once
// Bytes as base64 text (RFC 4648, with padding): how a JSON answer carries a PNG or PDF.

#include <string>
#include <string_view>

namespace ks {

std::string base64(std::string_view bytes);

}  // namespace ks
