/*
 * Destroys the scene object of the given web view, and does nothing without a view or object.
 */
#include "ui/webview/CloseCommand.h"

#include "engine/SceneObject.h"
#include "platform/devices/WebView.h"

namespace WebViewBridge {

void CloseCommand::Execute(platform::devices::WebView* webView) {
  if (webView && webView->GetSceneObject()) engine::Destroy(webView->GetSceneObject());
}

}  // namespace WebViewBridge
