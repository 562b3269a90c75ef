#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "platform/devices/WebView.h"
#include "ui/SafeAreaPanel.h"
#include "ui/webview/WebViewCommand.h"

namespace OutGame {

// The page commands a web view runs; nothing outside the list runs, whatever a page sends.
using WebViewPageCommands = std::vector<const WebViewBridge::WebViewCommandType*>;

// Places a platform web view over its window's page area, loads an address or inline HTML,
// holds the loading overlay until the page has loaded, and closes its window on the back key.
// The web views are objects of their own, not children of the window, so they go explicitly.
class CommonWebView : public engine::Behaviour {
 public:
  using Insets = platform::devices::WebView::Insets;

  static constexpr float kReferenceWidth = 1280;
  static constexpr float kReferenceHeight = 720;
  static constexpr float kSideMargin = 0.1699f;
  static constexpr float kTopMargin = 0.1666f;
  static constexpr float kBottomMargin = 0.0902f;
  static constexpr const char* kWebViewObjectName = "WebView";
  static constexpr float kShowSeconds = 0.4f;

  // The margins of the page area in the device's native pixels: the reference proportions,
  // scaled from the rendered screen (screenWidth × screenHeight) to the native one, plus the
  // safe area's offset. mergeY counts only when the safe area starts above the bottom.
  static Insets ComputeInsets(int screenWidth, int screenHeight, float originalWidth, float originalHeight,
                              float safeX, float safeY, float mergeY);

  // What the news pages may send: "select".
  static WebViewPageCommands NewsPageCommands();
  // What the account-transfer page may send: "auth".
  static WebViewPageCommands TransferPageCommands();

  // Opens the page; nothing for empty data. closeWeb runs on the back key. Only `commands`
  // are run from the page (the title is not used here).
  void Construct(const std::string& title, const std::string& data, bool isHtml, std::function<void()> closeWeb,
                 WebViewPageCommands commands = {});
  // Destroys every web view this holder made.
  void Close();

  const Insets& insets() const { return _insets; }
  BaseSystem::UI::SafeAreaPanel* safeAreaPanel() const { return _safeAreaPanel.Get(); }
  void SetSafeAreaPanel(BaseSystem::UI::SafeAreaPanel* panel) { _safeAreaPanel = panel; }
  const std::function<void()>& OnCloseWebView() const { return _onCloseWebView; }
  platform::devices::WebView* detailView() const { return _detailView.Get(); }
  // The web views made and not yet destroyed.
  std::vector<engine::SceneObject*> WebViewObjectList() const;
  // A load is running that still holds the loading overlay.
  bool isLoading() const { return _loading; }

  static void DescribeFields(auto& f) { f.Field("safeAreaPanel", &CommonWebView::_safeAreaPanel); }

 protected:
  void OnDestroy() override;

 private:
  Insets CurrentInsets() const;
  platform::devices::WebView* CreateWebView(WebViewPageCommands commands);
  void OnLoadComplete(bool success, platform::devices::WebView* view);

  Insets _insets;
  engine::Ref<BaseSystem::UI::SafeAreaPanel> _safeAreaPanel;
  std::function<void()> _onCloseWebView;
  engine::Ref<platform::devices::WebView> _detailView;
  std::vector<engine::Ref<engine::SceneObject>> _webViewObjectList;
  bool _loading = false;
};

}  // namespace OutGame
