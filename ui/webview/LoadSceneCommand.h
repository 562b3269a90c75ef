#pragma once
#include <optional>
#include <string>

#include "ui/webview/WebViewCommand.h"

namespace WebViewBridge {

// "load_scene": loads a scene by name, added to the loaded ones when Additive. No screen
// registers it: a page must not be able to move the game between scenes.
class LoadSceneCommand : public WebViewCommand {
 public:
  static std::optional<WebViewCommandAttribute> Attribute() { return WebViewCommandAttribute("load_scene"); }
  static void DescribeArgs(WebViewCommandType::Args<LoadSceneCommand>& args) {
    args.Arg("SceneName", &LoadSceneCommand::SceneName, {"scene_name", true});
    args.Arg("Additive", &LoadSceneCommand::Additive, {"additive", false});
  }
  // Nothing for an empty scene name.
  void Execute(platform::devices::WebView* webView) override;

  std::string SceneName;
  bool Additive = false;
};

}  // namespace WebViewBridge
