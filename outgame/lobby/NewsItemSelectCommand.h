#pragma once
#include <functional>
#include <optional>
#include <string>

#include "ui/webview/WebViewCommand.h"

namespace OutGame {

// "select": a news page names a notice target. Nothing in the client fills the handler, so
// for now the command changes nothing.
class NewsItemSelectCommand : public WebViewBridge::WebViewCommand {
 public:
  // isScene: the target is a scene rather than a detail page.
  using OnSelectItem = std::function<void(bool isScene, const std::string& id)>;

  static std::optional<WebViewBridge::WebViewCommandAttribute> Attribute() {
    return WebViewBridge::WebViewCommandAttribute("select");
  }
  static void DescribeArgs(WebViewBridge::WebViewCommandType::Args<NewsItemSelectCommand>& args) {
    args.Arg("type", &NewsItemSelectCommand::type, {"", true});
    args.Arg("id", &NewsItemSelectCommand::id, {"", true});
  }

  static const OnSelectItem& onSelect();
  static void SetOnSelect(OnSelectItem handler);

  // "detail" and "scene" reach the handler; any other type, or no handler, does nothing.
  void Execute(platform::devices::WebView* webView) override;
  std::string ToString() const { return "NewsItemSelectCommand : " + id; }

  std::string type;
  std::string id;
};

}  // namespace OutGame
