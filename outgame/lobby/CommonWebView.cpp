#include "outgame/lobby/CommonWebView.h"

#include <cmath>
#include <limits>

#include "app/GameDefine.h"
#include "engine/Application.h"
#include "outgame/lobby/LoadingObjectPool.h"
#include "outgame/lobby/NewsItemSelectCommand.h"
#include "outgame/lobby/TransferCommand.h"
#include "ui/webview/WebViewCommandAttribute.h"
#include "ui/webview/WebViewCommandBuilder.h"
#include "ui/webview/WebViewExtensions.h"

namespace OutGame {
namespace {

using platform::devices::WebView;
using Status = LoadingObjectPool::ShowStatus;

// Floor to whole pixels; sizes from the device never overflow the result, nor break it.
int FloorToPixels(float value) {
  if (!std::isfinite(value)) return 0;
  const double floored = std::floor(static_cast<double>(value));
  if (floored >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (floored <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(floored);
}

// The .NET cast of a float to a whole number: toward zero, here within int.
float Truncated(float value) {
  if (!std::isfinite(value)) return 0;
  return std::trunc(value);
}

void OpenUserLoading() { LoadingObjectPool::Instance()->OpenLoading(Status::SHOW_USER); }

void CloseUserLoading() {
  if (LoadingObjectPool::IsExist()) LoadingObjectPool::Instance()->CloseLoading(Status::SHOW_USER);
}

}  // namespace

CommonWebView::Insets CommonWebView::ComputeInsets(int screenWidth, int screenHeight, float originalWidth,
                                                   float originalHeight, float safeX, float safeY, float mergeY) {
  // Before start-up has measured the device, or on a screen of no size, there is nothing to scale.
  if (screenWidth <= 0 || screenHeight <= 0 || !(originalWidth > 0) || !(originalHeight > 0)) return {};
  const float wo = originalWidth, ho = originalHeight;
  const float woWhole = Truncated(wo), hoWhole = Truncated(ho);
  const float ws = static_cast<float>(screenWidth), hs = static_cast<float>(screenHeight);
  const float my = safeY > 0 ? mergeY : 0;
  Insets insets;
  insets.left = FloorToPixels(woWhole * (safeX / wo + (kReferenceWidth / ws) * kSideMargin));
  insets.right = insets.left;
  insets.top = FloorToPixels(hoWhole * (kReferenceHeight / hs) * kTopMargin);
  insets.bottom = FloorToPixels(hoWhole * ((safeY - my) / ho + (kReferenceHeight / hs) * kBottomMargin));
  return insets;
}

WebViewPageCommands CommonWebView::NewsPageCommands() {
  return {&WebViewBridge::WebViewCommandType::Of<NewsItemSelectCommand>()};
}

WebViewPageCommands CommonWebView::TransferPageCommands() {
  return {&WebViewBridge::WebViewCommandType::Of<TransferCommand>()};
}

CommonWebView::Insets CommonWebView::CurrentInsets() const {
  float sx = 0, sy = 0, my = 0;
  if (BaseSystem::UI::SafeAreaPanel* panel = _safeAreaPanel.Get()) {
    sx = panel->SafeArea().x;
    sy = panel->SafeArea().y;
    my = panel->MergeParame().y;
  }
  return ComputeInsets(engine::Screen::Width(), engine::Screen::Height(), GameDefine::GAMEDEFINE::OriginalScreenWidth,
                       GameDefine::GAMEDEFINE::OriginalScreenHeight, sx, sy, my);
}

void CommonWebView::Construct(const std::string& /*title*/, const std::string& data, bool isHtml,
                              std::function<void()> closeWeb, WebViewPageCommands commands) {
  if (data.empty()) return;
  _onCloseWebView = std::move(closeWeb);
  _insets = CurrentInsets();
  WebView* view = CreateWebView(std::move(commands));
  _detailView = view;
  _loading = true;
  OpenUserLoading();
  if (isHtml) {
    view->LoadHTMLString(data, "");
  } else {
    view->SetUrl(data);
    view->Load();
  }
}

WebView* CommonWebView::CreateWebView(WebViewPageCommands commands) {
  engine::SceneObject* object = engine::SceneObject::Create(kWebViewObjectName);
  auto* view = object->AddComponent<WebView>();
  view->SetInsets(_insets.top, _insets.left, _insets.bottom, _insets.right);
  // Pages must not see what an earlier page (another player's transfer, say) left behind.
  view->CleanCache();
  view->ClearCookies();
  // Command addresses are always reported, so that a refused command is dropped, not followed.
  view->AddUrlScheme(WebViewBridge::WebViewCommandAttribute::DEFAULT_SCEHME);
  for (const WebViewBridge::WebViewCommandType* type : commands) {
    if (!type || !type->attribute) continue;
    view->AddUrlScheme(type->attribute->Scheme);
    WebViewBridge::WebViewCommandBuilder::RegisterCommandType(*type);
  }
  WebViewBridge::WebViewExtensions::InvokeCommandOnReceived(view, std::move(commands));
  view->SetBackButtonEnabled(false);
  _webViewObjectList.emplace_back(object);

  engine::Ref<CommonWebView> self(this);
  view->OnKeyCodeReceived() += [self](WebView*, int keyCode) {
    if (keyCode != WebView::kBackKeyCode || !self) return;
    // A copy: closing the window may replace or drop the callback.
    if (std::function<void()> close = self->_onCloseWebView) close();
  };
  view->OnLoadComplete() += [self](WebView* loaded, bool success, const std::string&) {
    if (self) {
      self->OnLoadComplete(success, loaded);
    } else {
      CloseUserLoading();
    }
  };
  return view;
}

void CommonWebView::OnLoadComplete(bool success, WebView* view) {
  if (success && view) view->Show(false, WebView::TransitionEdge::None, kShowSeconds);
  _loading = false;
  CloseUserLoading();
}

void CommonWebView::Close() {
  // An abandoned load completes never: it gives the overlay back now.
  if (_loading) CloseUserLoading();
  _loading = false;
  _detailView.Reset();
  for (auto& object : _webViewObjectList)
    if (object) engine::Destroy(object.Get());
  _webViewObjectList.clear();
}

std::vector<engine::SceneObject*> CommonWebView::WebViewObjectList() const {
  std::vector<engine::SceneObject*> objects;
  for (const auto& object : _webViewObjectList)
    if (object) objects.push_back(object.Get());
  return objects;
}

// Gone without its window's close (a scene change): the views would otherwise stay on screen.
void CommonWebView::OnDestroy() { Close(); }

ENGINE_REGISTER_TYPE(CommonWebView);

}  // namespace OutGame
