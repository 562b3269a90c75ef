#pragma once
#include <cstdint>
#include <optional>

#include "ui/webview/WebViewCommand.h"

namespace _Test_WebViewManager {

// The developer command of the bridge's test page; executing it does nothing.
class CustomCommand : public WebViewBridge::WebViewCommand {
 public:
  static std::optional<WebViewBridge::WebViewCommandAttribute> Attribute() {
    return WebViewBridge::WebViewCommandAttribute("custom_command");
  }
  static void DescribeArgs(WebViewBridge::WebViewCommandType::Args<CustomCommand>& args) {
    args.Arg("Value", &CustomCommand::Value, {"value", true});
  }
  void Execute(platform::devices::WebView*) override {}

  std::int32_t Value = 0;
};

}  // namespace _Test_WebViewManager
