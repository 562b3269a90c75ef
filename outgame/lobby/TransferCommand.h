#pragma once
#include <functional>
#include <optional>
#include <string>

#include "ui/webview/WebViewCommand.h"

namespace OutGame {

// "auth": the account-transfer page hands its transfer code back.
class TransferCommand : public WebViewBridge::WebViewCommand {
 public:
  using OnExecute = std::function<void(const std::string& transferCode)>;

  static std::optional<WebViewBridge::WebViewCommandAttribute> Attribute() {
    return WebViewBridge::WebViewCommandAttribute("auth");
  }
  static void DescribeArgs(WebViewBridge::WebViewCommandType::Args<TransferCommand>& args) {
    args.Arg("transferCode", &TransferCommand::transferCode, {"transfer_code", true});
  }

  // One handler for the process, set by the transfer page routine; none until then.
  static const OnExecute& onExecute();
  static void SetOnExecute(OnExecute handler);

  // Hands the code to the handler; nothing without one.
  void Execute(platform::devices::WebView* webView) override;
  std::string ToString() const { return "TransferCode : " + transferCode; }

  std::string transferCode;
};

}  // namespace OutGame
