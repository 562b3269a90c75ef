/*
 * Builds and tears down the window around a CommonWebView. Create makes the panel from its
 * template, runs Construct and then opens it; Construct sets the title row and hands the page, its
 * commands and a close callback to the web view holder. OnClose runs the other way: page first,
 * then the loading overlay, then the base window.
 */
#include "outgame/lobby/CommonWebViewPanel.h"

#include "outgame/lobby/LoadingObjectPool.h"
#include "outgame/lobby/OutGameManager.h"
#include "ui/OutOfWindowAttacher.h"
#include "ui/TEMPLATE_TYPE.h"

namespace OutGame {

CommonWebViewPanel* CommonWebViewPanel::Create(const std::string& title, const std::string& data, bool isHtml,
                                               WebViewPageCommands commands) {
  auto* panel = OutGameManager::InstantiateTemplate<CommonWebViewPanel>(TEMPLATE_TYPE::CommonWebView,
                                                                        OutGameManager::overlayCanvas());
  if (!panel) return nullptr;
  // Set up before Open, so the attacher and the title row are in place when the window opens.
  panel->Construct(title, data, true, isHtml, std::move(commands));
  panel->Open();
  return panel;
}

void CommonWebViewPanel::Construct(const std::string& title, const std::string& url, bool isOutOfWindow, bool isHtml,
                                   WebViewPageCommands commands) {
  // Calling Construct again on the same panel does not add a second attacher.
  if (isOutOfWindow && !GetComponent<BaseSystem::UI::OutOfWindowAttacher>())
    GetSceneObject()->AddComponent<BaseSystem::UI::OutOfWindowAttacher>();
  const bool hasTitle = !title.empty();
  if (engine::SceneObject* object = _arrow.Get()) object->SetActive(hasTitle);
  if (engine::SceneObject* object = _separater.Get()) object->SetActive(hasTitle);
  if (engine::Image* image = _header.Get()) image->SetEnabled(hasTitle);
  if (engine::Text* text = _title.Get()) text->SetText(title);
  if (CommonWebView* holder = _webView.Get()) {
    // The holder keeps the callback, so it captures a Ref that is tested before use instead of a
    // bare this.
    engine::Ref<CommonWebViewPanel> self(this);
    holder->Construct(title, url, isHtml, [self] {
      if (self) self->Close();
    }, std::move(commands));
  }
}

void CommonWebViewPanel::OnOpen() { ZoomInPanel::OnOpen(); }

void CommonWebViewPanel::OnClose() {
  if (CommonWebView* holder = _webView.Get()) holder->Close();
  // A window closed before its page has loaded must not leave the overlay up.
  if (LoadingObjectPool::IsExist() && LoadingObjectPool::Instance()->IsShow())
    LoadingObjectPool::Instance()->CloseLoading(LoadingObjectPool::ShowStatus::SHOW_USER);
  ZoomInPanel::OnClose();
}

ENGINE_REGISTER_TYPE(CommonWebViewPanel);

}  // namespace OutGame
