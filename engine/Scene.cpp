#include "engine/Scene.h"

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "engine/detail/Runtime.h"

namespace engine {

using detail::Runtime;

void SceneManager::RegisterScene(std::string name, Builder builder) {
  Runtime::Get().sceneBuilders[std::move(name)] = std::move(builder);
}

void SceneManager::RegisterSceneFile(std::string name, std::string resourcePath) {
  RegisterScene(std::move(name), [path = std::move(resourcePath)](Scene&) {
    auto text = Resources::Load<TextAsset>(path);
    if (!text) {
      Debug::LogError("scene file '" + path + "' not found among the resources");
      return;
    }
    Templates::InstantiateSceneFile(text->Text(), path);
  });
}

bool SceneManager::IsRegistered(std::string_view name) {
  return Runtime::Get().sceneBuilders.count(std::string(name)) != 0;
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  return Runtime::Get().ActivateLoad(std::string(name), mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  auto& rt = Runtime::Get();
  auto op = std::make_shared<AsyncOperation>();
  rt.pendingLoads.push_back({op, std::string(name), mode, rt.clock.frameCount});
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
  auto& rt = Runtime::Get();
  auto op = std::make_shared<AsyncOperation>();
  bool known = false;
  for (const auto& s : rt.scenes) known |= s.get() == scene;
  if (!known || scene->IsPersistent()) {
    op->Finish(std::string("the scene is not loaded or cannot be unloaded"));
    return op;
  }
  rt.UnloadScene(scene);
  rt.finishNextFrame.push_back(op);
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
  return UnloadSceneAsync(GetSceneByName(name));
}

Scene* SceneManager::CreateScene(std::string name) { return Runtime::Get().NewScene(std::move(name)); }

Scene* SceneManager::GetActiveScene() { return Runtime::Get().ActiveScene(); }

bool SceneManager::SetActiveScene(Scene* scene) {
  auto& rt = Runtime::Get();
  for (const auto& s : rt.scenes)
    if (s.get() == scene && !scene->IsPersistent()) {
      rt.activeScene = scene;
      return true;
    }
  return false;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
  for (const auto& s : Runtime::Get().scenes)
    if (s->Name() == name) return s.get();
  return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() {
  std::vector<Scene*> loaded;
  for (const auto& s : Runtime::Get().scenes) loaded.push_back(s.get());
  return loaded;
}

int SceneManager::SceneCount() { return static_cast<int>(Runtime::Get().scenes.size()); }

Event<Scene&, LoadSceneMode>& SceneManager::SceneLoaded() { return Runtime::Get().sceneLoaded; }
Event<Scene&>& SceneManager::SceneUnloaded() { return Runtime::Get().sceneUnloaded; }

}  // namespace engine
