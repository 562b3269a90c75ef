/*
 * Loads the named scene through the scene manager, in Single mode unless Additive is set; the web
 * view is unused.
 */
#include "ui/webview/LoadSceneCommand.h"

#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace WebViewBridge {

void LoadSceneCommand::Execute(platform::devices::WebView* /*webView*/) {
  if (SceneName.empty()) return;
  engine::SceneManager::LoadScene(SceneName, Additive ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single);
}

}  // namespace WebViewBridge
