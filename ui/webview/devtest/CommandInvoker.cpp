/*
 * Parses fixed addresses into commands and executes them directly, bypassing the web view's
 * message event and its page check. The first two run without a view; the close command then gets
 * a real one after a delay.
 */
#include "ui/webview/devtest/CommandInvoker.h"

#include "engine/SceneObject.h"
#include "engine/TypeRegistry.h"
#include "platform/devices/WebView.h"
#include "ui/webview/WebViewCommandBuilder.h"
#include "ui/webview/WebViewManager.h"

namespace _Test_WebViewManager {
namespace {

std::unique_ptr<WebViewBridge::WebViewCommand> Build(const char* address) {
  auto message = platform::devices::WebViewMessage::Parse(address);
  // Null covers both an address that does not parse and a message that builds no command.
  return message ? WebViewBridge::WebViewCommandBuilder::CreateCommandFromMessage(*message) : nullptr;
}

}  // namespace

engine::Routine CommandInvoker::StartAsync() {
  for (const char* address : {"webview://custom_command?value=1", "webview://load_scene?scene_name=AdditiveScene&additive=true"}) {
    // These commands receive a null web view, so their Execute must not depend on one.
    if (auto command = Build(address)) command->Execute(nullptr);
  }
  // Built before the scene object, so nothing is created when the close command is unavailable.
  auto close = Build("webview://close");
  if (!close) co_return;
  engine::SceneObject* object = engine::SceneObject::Create(WebViewBridge::WebViewManager::kObjectName);
  engine::Ref<platform::devices::WebView> view = object->AddComponent<platform::devices::WebView>();
  co_await engine::WaitForSeconds{kCloseDelaySeconds};
  close->Execute(view.Get());
}

ENGINE_REGISTER_TYPE(CommandInvoker);

}  // namespace _Test_WebViewManager
