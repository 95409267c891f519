/*
 * Finds an embedded file by exact, case-sensitive path and pairs its bytes with a content type
 * chosen by the path's ending; an unlisted path gives nullopt.
 */
#include "tools/serve/PageAssets.h"

namespace ks {

namespace {

std::string_view contentTypeOf(std::string_view path) {
  const auto endsWith = [path](std::string_view end) {
    return path.size() >= end.size() && path.substr(path.size() - end.size()) == end;
  };
  if (endsWith(".html")) return "text/html; charset=utf-8";
  if (endsWith(".css")) return "text/css; charset=utf-8";
  if (endsWith(".js")) return "text/javascript; charset=utf-8";
  if (endsWith(".svg")) return "image/svg+xml";
  return "application/octet-stream";
}

}  // namespace

std::optional<PageAsset> findPageAsset(std::string_view path) {
  // Replaced before the search, so the content type also comes from ".html".
  if (path == "/") path = "/index.html";
  for (const EmbeddedFile& file : embeddedPageFiles())
    if (file.path == path) return PageAsset{file.bytes, contentTypeOf(path)};
  return std::nullopt;
}

}  // namespace ks
