/*
 * Splits a custom-scheme address into scheme, path and arguments by plain text search, and
 * unescapes the argument values byte by byte.
 */
#include "platform/devices/WebViewMessage.h"

namespace platform::devices {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// Decoded bytes are not scanned again: "%2541" becomes "%41". The length test needs two characters
// after "%", so "a%4" stays as written, and "+" is not turned into a blank.
std::string WebViewMessage::Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      const int high = HexValue(text[i + 1]);
      const int low = HexValue(text[i + 2]);
      if (high >= 0 && low >= 0) {
        out.push_back(static_cast<char>(high * 16 + low));
        i += 2;
        continue;
      }
    }
    out.push_back(text[i]);
  }
  return out;
}

std::optional<WebViewMessage> WebViewMessage::Parse(std::string_view address) {
  const size_t separator = address.find("://");
  if (separator == std::string_view::npos) return std::nullopt;
  WebViewMessage message;
  message.rawMessage = std::string(address);
  message.scheme = std::string(address.substr(0, separator));
  const std::string_view rest = address.substr(separator + 3);
  const size_t question = rest.find('?');
  // Without "?" the position is npos, and substr then takes the whole rest.
  std::string_view path = rest.substr(0, question);
  while (!path.empty() && path.back() == '/') path.remove_suffix(1);
  message.path = std::string(path);
  if (question == std::string_view::npos) return message;
  std::string_view query = rest.substr(question + 1);
  while (true) {
    const size_t amp = query.find('&');
    const std::string_view pair = query.substr(0, amp);
    // Splitting comes before unescaping, so an escaped "&" or "=" stays inside its value. For
    // "id=5&name=a%26b=c" the arguments are id "5" and name "a&b=c".
    if (const size_t eq = pair.find('='); eq != std::string_view::npos) {
      message.args[std::string(pair.substr(0, eq))] = Unescape(pair.substr(eq + 1));
    }
    if (amp == std::string_view::npos) break;
    query.remove_prefix(amp + 1);
  }
  return message;
}

}  // namespace platform::devices
