#pragma once
#include <optional>

#include "ui/webview/WebViewCommand.h"

namespace WebViewBridge {

// "close": destroys the scene object that carries the web view.
class CloseCommand : public WebViewCommand {
 public:
  static std::optional<WebViewCommandAttribute> Attribute() { return WebViewCommandAttribute("close"); }
  void Execute(platform::devices::WebView* webView) override;
};

}  // namespace WebViewBridge
