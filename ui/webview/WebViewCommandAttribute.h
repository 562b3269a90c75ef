#pragma once
#include <string>
#include <string_view>

namespace WebViewBridge {

// Declares a command class for a scheme and a command name.
class WebViewCommandAttribute {
 public:
  static constexpr const char* DEFAULT_SCEHME = "webview";

  // An empty scheme becomes the default scheme; an empty command stays empty.
  explicit WebViewCommandAttribute(std::string_view command = {}, std::string_view scheme = {})
      : Scheme(scheme.empty() ? std::string(DEFAULT_SCEHME) : std::string(scheme)), Command(command) {}

  std::string Scheme;
  std::string Command;

  friend bool operator==(const WebViewCommandAttribute&, const WebViewCommandAttribute&) = default;
};

// Marks a command property as an argument: its query key (empty: the property's own name)
// and whether a message must carry it.
struct WebViewCommandArgAttribute {
  std::string Name;
  bool Require = false;
};

}  // namespace WebViewBridge
