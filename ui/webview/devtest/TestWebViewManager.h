#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

namespace _Test_WebViewManager {

// Developer screen: opens an address, a packed page or HTML text with the default option.
class TestWebViewManager : public engine::Behaviour {
 public:
  void Open();
  void OpenFromFile();
  void OpenFromContents();

  engine::Ref<engine::Text> result;
  std::string url;
  std::string filePath = "/WebViewDemo/demo.html";
  std::string htmlContent = "<html><body><p>text</p></body></html>";

  static void DescribeFields(auto& f) {
    f.Field("result", &TestWebViewManager::result);
    f.Field("url", &TestWebViewManager::url);
    f.Field("filePath", &TestWebViewManager::filePath);
    f.Field("htmlContent", &TestWebViewManager::htmlContent);
  }

 private:
  void Report(bool opened);
};

}  // namespace _Test_WebViewManager
