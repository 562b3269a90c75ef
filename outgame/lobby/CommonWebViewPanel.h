#pragma once
#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "outgame/lobby/CommonWebView.h"
#include "ui/ZoomInPanel.h"

namespace OutGame {

// The one window in which the lobby shows a server page or an inline HTML text, with a title
// row shown only when there is a title.
class CommonWebViewPanel : public BaseSystem::UI::ZoomInPanel {
 public:
  // Made on the lobby overlay canvas, set up with the dim backdrop and opened; null when it
  // cannot be made. The page runs only `commands`; by default none.
  static CommonWebViewPanel* Create(const std::string& title, const std::string& data, bool isHtml,
                                    WebViewPageCommands commands = {});
  void Construct(const std::string& title, const std::string& url, bool isOutOfWindow, bool isHtml,
                 WebViewPageCommands commands = {});

  engine::Text* title() const { return _title.Get(); }
  engine::SceneObject* arrow() const { return _arrow.Get(); }
  engine::Image* header() const { return _header.Get(); }
  engine::SceneObject* separater() const { return _separater.Get(); }
  CommonWebView* WebView() const { return _webView.Get(); }

  static void DescribeFields(auto& f) {
    ZoomInPanel::DescribeFields(f);
    f.Field("title", &CommonWebViewPanel::_title);
    f.Field("arrow", &CommonWebViewPanel::_arrow);
    f.Field("header", &CommonWebViewPanel::_header);
    f.Field("separater", &CommonWebViewPanel::_separater);
    f.Field("WebView", &CommonWebViewPanel::_webView);
  }

 protected:
  void OnOpen() override;
  void OnClose() override;

 private:
  engine::Ref<engine::Text> _title;
  engine::Ref<engine::SceneObject> _arrow;
  engine::Ref<engine::Image> _header;
  engine::Ref<engine::SceneObject> _separater;
  engine::Ref<CommonWebView> _webView;
};

}  // namespace OutGame
