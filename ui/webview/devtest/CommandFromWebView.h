#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "platform/devices/WebView.h"

namespace _Test_WebViewManager {

// Developer screen: shows the command test page in the upper half of the screen and runs the
// commands it sends.
class CommandFromWebView : public engine::Behaviour {
 public:
  // Nothing while its web view exists.
  void LoadFromFile();

  engine::Ref<engine::Text> result;
  engine::Ref<platform::devices::WebView> webView;
  std::string path = "/WebViewDemo/command.html";

  static void DescribeFields(auto& f) {
    f.Field("result", &CommandFromWebView::result);
    f.Field("webView", &CommandFromWebView::webView);
    f.Field("path", &CommandFromWebView::path);
  }
};

}  // namespace _Test_WebViewManager
