/*
 * Cuts an absolute address by position, decoding nothing, and lowercases both parts so that
 * callers can compare them as plain strings.
 */
#include "platform/http/UrlOrigin.h"

#include <algorithm>
#include <cctype>

namespace platform::http {

std::string AsciiLower(std::string_view text) {
  std::string out(text);
  // The lambda takes unsigned char because tolower is undefined for negative values, which bytes
  // above 127 can be as char.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

std::optional<UrlOrigin> SplitUrl(std::string_view url) {
  const auto schemeEnd = url.find("://");
  if (schemeEnd == std::string_view::npos || schemeEnd == 0) return std::nullopt;
  UrlOrigin origin{AsciiLower(url.substr(0, schemeEnd)), {}};
  std::string_view rest = url.substr(schemeEnd + 3);
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (authority.empty() || authority.find('@') != std::string_view::npos) return std::nullopt;
  std::string_view host = authority;
  // Colons inside brackets belong to the address, not a port: "[::1]:80" gives "[::1]".
  if (host.front() == '[') {
    const auto close = host.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    host = host.substr(0, close + 1);
  } else {
    host = host.substr(0, host.find(':'));
  }
  if (host.empty()) return std::nullopt;
  origin.host = AsciiLower(host);
  return origin;
}

}  // namespace platform::http
