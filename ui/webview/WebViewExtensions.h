#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/webview/WebViewCommand.h"

namespace platform::devices {
class WebView;
}

namespace WebViewBridge {

class WebViewExtensions {
 public:
  using ReceivedCommand = std::function<void(platform::devices::WebView*, WebViewCommand&)>;

  static constexpr const char* kLocalFileRoot = "file:///android_asset";

  // Builds every message the web view reports into a command and hands a built one to the
  // callback. Messages are taken only from a trusted page (IsTrustedPage); others, and
  // messages that build nothing, are dropped without a word.
  static void RegisterReceivedCommand(platform::devices::WebView* webView, ReceivedCommand onReceivedCommand);
  // The same, executing each command with the web view.
  static void InvokeCommandOnReceived(platform::devices::WebView* webView);
  // The same, executing only commands of the given classes. The registry is shared by every
  // screen, so this is what keeps a page to the commands its own screen expects.
  static void InvokeCommandOnReceived(platform::devices::WebView* webView,
                                      std::vector<const WebViewCommandType*> accepted);
  // A page packed into the application; `path` starts with "/".
  static void SetLocalFileURL(platform::devices::WebView* webView, const std::string& path);

  // The page on show is one the application ships (a packed page, or HTML text it loaded
  // without a base address) or comes over https from the game server's document host.
  static bool IsTrustedPage(const platform::devices::WebView& webView);
  // The configured document host: DeploymentSettings "WebView" "documentHost", else the host
  // of the game server's https address. Empty when neither is configured.
  static std::string DocumentHost();
  // Whether `address` is an https address of exactly `host` (port 443 or none, no user part).
  static bool IsHttpsAddressOfHost(std::string_view address, std::string_view host);
};

}  // namespace WebViewBridge
