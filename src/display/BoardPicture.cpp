/*
 * Tells whether a deduction marks anything on a board picture, and picks the picture's format from
 * a file name.
 */
#include "display/BoardPicture.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace ks {

bool PictureHighlights::empty() const {
  const auto none = [](auto value) { return !value; };
  return std::all_of(cells.begin(), cells.end(), none) && std::all_of(cages.begin(), cages.end(), none) &&
         std::all_of(struck.begin(), struck.end(), none) && !placed;
}

std::optional<PictureKind> pictureKindOf(std::string_view path) {
  const std::size_t dot = path.rfind('.');
  const std::size_t slash = path.find_last_of('/');
  // A dot before the last slash belongs to a directory: "out.d/board" has its dot at 3 and slash
  // at 5, so no kind.
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return std::nullopt;
  std::string extension(path.substr(dot + 1));
  // Bytes above 127 may be negative as plain char, which tolower does not accept.
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (extension == "svg") return PictureKind::Svg;
  if (extension == "png") return PictureKind::Png;
  if (extension == "pdf") return PictureKind::Pdf;
  return std::nullopt;
}

}  // namespace ks
