/*
 * Copies the templates under the registry's own transform and lists the windows found on the
 * copies. The copying is complete before the first window is initialised, so a window's Initialize
 * can already look up the others.
 */
#include "battle/hud/WindowManager.h"

#include "app/ServiceSlot.h"
#include "engine/Templates.h"

namespace Battle::Hud {

void WindowManager::Awake() {
  Create(false, GetSceneObject());
  app::ServiceSlot<Presentation::IVoiceChatLauncher>::Set(&voiceChatLauncher_, this);
}

void WindowManager::Initialize() {
  WindowManager* instance = Instance();
  if (!instance) return;
  instance->InstantiateWindows();
  for (const auto& window : instance->windows_)
    if (window) window->Initialize();
}

void WindowManager::InstantiateWindows() {
  for (const auto& original : windowTemplates) {
    if (!original) continue;
    engine::SceneObject* copy = engine::Instantiate(original.Get(), GetTransform(), false);
    // A copy without a Window on it is not listed, though it stays in the scene.
    if (Window* window = copy ? copy->GetComponent<Window>() : nullptr) windows_.emplace_back(window);
  }
}

ENGINE_REGISTER_TYPE(WindowManager);

}  // namespace Battle::Hud
