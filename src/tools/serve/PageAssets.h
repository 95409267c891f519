#pragma once
// The page the server hands out (HTML, style sheet, scripts), built into the program from page/ so that
// nothing needs installing beside it; the content type follows from the file's extension.

#include <optional>
#include <span>
#include <string_view>

namespace ks {

struct EmbeddedFile {
  std::string_view path;  // "/index.html"
  std::string_view bytes;
};

// Every file of page/, in the order CMake listed them (generated source).
std::span<const EmbeddedFile> embeddedPageFiles();

struct PageAsset {
  std::string_view bytes;
  std::string_view contentType;
};

// The file served at a request path; "/" is the page itself.
std::optional<PageAsset> findPageAsset(std::string_view path);

}  // namespace ks
