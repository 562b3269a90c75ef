/*
 * Each open call adds a new web view component to one shared scene object, configures it in
 * CreateWebView, then loads its page. Open waits for the load event before showing the view, while
 * the file and content variants show it straight after starting the load. A null return means that
 * the component could not be added.
 */
#include "ui/webview/WebViewManager.h"

#include "engine/SceneObject.h"
#include "platform/devices/WebView.h"
#include "ui/webview/WebViewCommandAttribute.h"
#include "ui/webview/WebViewExtensions.h"

namespace WebViewBridge {

using platform::devices::WebView;

WebView* WebViewManager::CreateWebView(const std::optional<WebViewOption>& option) {
  const WebViewOption settings = option.value_or(WebViewOption{});
  engine::SceneObject* object = engine::SceneObject::Find(kObjectName);
  if (!object) object = engine::SceneObject::Create(kObjectName);
  auto* webView = object->AddComponent<WebView>();
  if (!webView) return nullptr;
  // SetInsets takes top, left, bottom, right, which differs from the field order in Margins.
  webView->SetInsets(settings.Insets.top, settings.Insets.left, settings.Insets.bottom, settings.Insets.right);
  webView->SetShowToolbar(settings.ShowToolbar);
  webView->AddUrlScheme(WebViewCommandAttribute::DEFAULT_SCEHME);
  // Bound before the caller starts loading, so messages sent early in the load already have a
  // handler.
  WebViewExtensions::InvokeCommandOnReceived(webView);
  return webView;
}

WebView* WebViewManager::Open(const std::string& url, const std::optional<WebViewOption>& option) {
  WebView* webView = CreateWebView(option);
  if (!webView) return nullptr;
  webView->SetUrl(url);
  // Subscribed before Load so that the completion event cannot be missed.
  webView->OnLoadComplete() += &WebViewManager::OnLoadComplete;
  webView->Load();
  return webView;
}

WebView* WebViewManager::OpenFromFile(const std::string& path, const std::optional<WebViewOption>& option) {
  WebView* webView = CreateWebView(option);
  if (!webView) return nullptr;
  WebViewExtensions::SetLocalFileURL(webView, path);
  webView->Load();
  Show(webView);
  return webView;
}

WebView* WebViewManager::OpenFromContent(const std::string& content, const std::optional<WebViewOption>& option) {
  WebView* webView = CreateWebView(option);
  if (!webView) return nullptr;
  webView->LoadHTMLString(content, "");
  Show(webView);
  return webView;
}

void WebViewManager::OnLoadComplete(WebView* webView, bool success, const std::string& /*errorMessage*/) {
  // After a failed load the view is not shown, though Open has already returned it to its caller.
  if (success) Show(webView);
}

void WebViewManager::Show(WebView* webView) {
  if (webView) webView->Show(false, WebView::TransitionEdge::None, kTransitionSeconds);
}

}  // namespace WebViewBridge
