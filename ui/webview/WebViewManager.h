#pragma once
#include <optional>
#include <string>

#include "ui/webview/WebViewOption.h"

namespace platform::devices {
class WebView;
}

namespace WebViewBridge {

// Creates, sets up and opens web views on the scene object "WebView".
class WebViewManager {
 public:
  static constexpr const char* kObjectName = "WebView";
  static constexpr float kTransitionSeconds = 0.4f;

  static bool IsSupportedPlatform() { return true; }

  // A new web view on the "WebView" object (made when missing), with the option's insets and
  // toolbar, reporting the command scheme and bound to run the commands it receives.
  static platform::devices::WebView* CreateWebView(const std::optional<WebViewOption>& option = std::nullopt);
  // Loads the address; the view is shown once the load succeeds.
  static platform::devices::WebView* Open(const std::string& url, const std::optional<WebViewOption>& option = std::nullopt);
  static platform::devices::WebView* OpenFromFile(const std::string& path,
                                                  const std::optional<WebViewOption>& option = std::nullopt);
  static platform::devices::WebView* OpenFromContent(const std::string& content,
                                                     const std::optional<WebViewOption>& option = std::nullopt);
  static void OnLoadComplete(platform::devices::WebView* webView, bool success, const std::string& errorMessage);
  static void Show(platform::devices::WebView* webView);
};

}  // namespace WebViewBridge
