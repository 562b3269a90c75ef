#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform::devices {

// A navigation to a custom scheme, as the web view reports it instead of following it:
//   scheme://command?key1=value1&key2=value2
// The path is everything between "://" and "?" (or the end) without trailing "/"; the query's
// pairs are split at "&" and at their first "="; pairs without "=" are skipped; values are
// percent-unescaped, keys taken as written; a later key replaces an earlier one.
struct WebViewMessage {
  std::string rawMessage;
  std::string scheme;
  std::string path;
  std::map<std::string, std::string> args;

  // None when the address has no "scheme://".
  static std::optional<WebViewMessage> Parse(std::string_view address);
  // "%XX" sequences to their bytes; anything else, including a broken sequence, as written.
  static std::string Unescape(std::string_view text);
};

}  // namespace platform::devices
