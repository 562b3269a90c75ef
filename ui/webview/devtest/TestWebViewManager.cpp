/*
 * Passes the screen's fields to the matching WebViewManager call and reports the outcome in the
 * result text, clearing any earlier error first.
 */
#include "ui/webview/devtest/TestWebViewManager.h"

#include "engine/SceneObject.h"
#include "engine/TypeRegistry.h"
#include "ui/webview/WebViewManager.h"

namespace _Test_WebViewManager {

void TestWebViewManager::Report(bool opened) {
  if (result) result->SetText(opened ? "" : "Error");
}

void TestWebViewManager::Open() {
  Report(true);
  // Non-null only means the view was created; a page that later fails to load does not show
  // "Error".
  Report(WebViewBridge::WebViewManager::Open(url) != nullptr);
}

void TestWebViewManager::OpenFromFile() {
  Report(true);
  Report(WebViewBridge::WebViewManager::OpenFromFile(filePath) != nullptr);
}

void TestWebViewManager::OpenFromContents() {
  Report(true);
  Report(WebViewBridge::WebViewManager::OpenFromContent(htmlContent) != nullptr);
}

ENGINE_REGISTER_TYPE(TestWebViewManager);

}  // namespace _Test_WebViewManager
