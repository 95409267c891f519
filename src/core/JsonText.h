#pragma once
// The one way every JSON output of the program is written. File names (Latin-1 names are legal on Linux) and
// messages that quote the input may hold bytes that are not UTF-8, which nlohmann-json refuses by throwing;
// each such byte is written as U+FFFD, the replacement character, so a line is never lost.

#include <string>

#include <nlohmann/json.hpp>

namespace ks {

// A template, so that an ordered_json keeps its order (a conversion to json would sort the keys).
template <typename Json>
std::string jsonText(const Json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace ks
