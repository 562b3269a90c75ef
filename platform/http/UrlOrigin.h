#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace platform::http {

struct UrlOrigin {
  std::string scheme;  // lower case
  std::string host;    // lower case, without port
};

// Scheme and host of an absolute address; none for anything else, and for an address with
// user information (which can hide the real host).
std::optional<UrlOrigin> SplitUrl(std::string_view url);

// The text with its ASCII letters in lower case.
std::string AsciiLower(std::string_view text);

}  // namespace platform::http
