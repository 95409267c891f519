/*
 * Walks the raw text over at most nine lines and notes those whose first character after any tabs
 * is a blank.
 */
#include "formats/PuzzleTextCheck.h"

namespace ks {

namespace {

constexpr char kEndOfFile = 26;
constexpr int kGridLines = 9;

}  // namespace

std::vector<int> gridLinesStartingWithBlank(std::string_view content) {
  std::vector<int> lines;
  std::size_t at = 0;
  for (int line = 1; line <= kGridLines && at < content.size(); ++line) {
    std::size_t first = at;
    while (first < content.size() && content[first] == '\t') ++first;  // tabs are dropped before fields are cut
    if (first < content.size() && content[first] == ' ') lines.push_back(line);
    const std::size_t end = content.find_first_of(std::string_view("\r\n\x1a", 3), at);
    if (end == std::string_view::npos || content[end] == kEndOfFile) break;
    at = end + 1;
    // The LF of a CR LF would otherwise count as an empty line and push up the numbers of the
    // lines after it.
    if (content[end] == '\r' && at < content.size() && content[at] == '\n') ++at;
  }
  return lines;
}

}  // namespace ks
