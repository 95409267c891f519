/*
 * Builds the list of accepted Host values once, in the constructor, and then only compares against
 * it. Entries and incoming values are both lower-cased, so the match ignores case but is otherwise
 * exact, port included. The Origin check strips the scheme and reuses the Host check.
 */
#include "tools/serve/RequestGuard.h"

#include <algorithm>
#include <cctype>

namespace ks {

namespace {

std::string lowerCase(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  return lower;
}

// An IPv6 address is written in brackets in Host and Origin.
std::string hostName(std::string_view address) {
  if (address.find(':') != std::string_view::npos) return "[" + std::string(address) + "]";
  return std::string(address);
}

bool isEveryAddress(std::string_view address) { return address == "0.0.0.0" || address == "::"; }

}  // namespace

bool isLoopbackAddress(std::string_view address) {
  return address == "localhost" || address == "::1" || address.starts_with("127.");
}

RequestGuard::RequestGuard(std::string_view bindAddress, int port) {
  const std::string suffix = ":" + std::to_string(port);
  std::vector<std::string> names{hostName(lowerCase(bindAddress))};
  if (isLoopbackAddress(bindAddress) || isEveryAddress(bindAddress))
    names.insert(names.end(), {"localhost", "127.0.0.1", "[::1]"});
  for (const std::string& name : names) {
    hosts_.push_back(name + suffix);
    // Browsers leave out the default port.
    if (port == 80) hosts_.push_back(name);
  }
}

bool RequestGuard::hostAllowed(const std::optional<std::string>& host) const {
  if (!host) return false;
  return std::find(hosts_.begin(), hosts_.end(), lowerCase(*host)) != hosts_.end();
}

bool RequestGuard::originAllowed(const std::optional<std::string>& origin) const {
  if (!origin) return true;
  const std::string lower = lowerCase(*origin);
  constexpr std::string_view kScheme = "http://";
  // This also refuses the literal origin "null", which browsers send for opaque origins.
  if (!lower.starts_with(kScheme)) return false;
  return hostAllowed(lower.substr(kScheme.size()));
}

}  // namespace ks
