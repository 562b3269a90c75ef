/*
 * Sets up a web view by hand instead of through WebViewManager::CreateWebView, because it needs
 * its own insets, then loads the packed page and shows it at once. Scheme and command handler are
 * in place before the load starts.
 */
#include "ui/webview/devtest/CommandFromWebView.h"

#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/TypeRegistry.h"
#include "ui/webview/WebViewCommandAttribute.h"
#include "ui/webview/WebViewExtensions.h"
#include "ui/webview/WebViewManager.h"

namespace _Test_WebViewManager {

void CommandFromWebView::LoadFromFile() {
  if (webView) return;
  engine::SceneObject* object = engine::SceneObject::Find(WebViewBridge::WebViewManager::kObjectName);
  if (!object) object = engine::SceneObject::Create(WebViewBridge::WebViewManager::kObjectName);
  platform::devices::WebView* view = object->AddComponent<platform::devices::WebView>();
  if (!view) return;
  // Stored only once the component exists, so a failed attempt can be repeated, while a successful
  // one makes later calls return at the guard.
  webView = view;
  view->SetShowToolbar(true);
  WebViewBridge::WebViewExtensions::SetLocalFileURL(view, path);
  // The page fills the upper half.
  view->SetInsets(0, 0, engine::Screen::Height() / 2, 0);
  view->AddUrlScheme(WebViewBridge::WebViewCommandAttribute::DEFAULT_SCEHME);
  WebViewBridge::WebViewExtensions::InvokeCommandOnReceived(view);
  view->Load();
  WebViewBridge::WebViewManager::Show(view);
}

ENGINE_REGISTER_TYPE(CommandFromWebView);

}  // namespace _Test_WebViewManager
