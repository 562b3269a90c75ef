/*
 * Forwards the static scene calls to the one SceneSystem, which holds the registered builders, the
 * loaded scenes, the active scene and the events. SceneManager keeps no state of its own. The
 * little work done here is turning a resource file into a builder, resolving a name before an
 * unload, and copying lists out for callers.
 */
#include "engine/Scene.h"

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "engine/detail/Clock.h"
#include "engine/detail/SceneSystem.h"

namespace engine {

using detail::SceneSystem;

void SceneManager::RegisterScene(std::string name, Builder builder) {
  SceneSystem::Get().Register(std::move(name), std::move(builder));
}

void SceneManager::RegisterSceneFile(std::string name, std::string resourcePath) {
  // The lambda keeps the path and reads the file each time the scene is built, so a missing file
  // shows up at load, not at registration. The Scene argument goes unused because the new scene is
  // already active when its builder runs.
  RegisterScene(std::move(name), [path = std::move(resourcePath)](Scene&) {
    auto text = Resources::Load<TextAsset>(path);
    if (!text) {
      Debug::LogError("scene file '" + path + "' not found among the resources");
      // A builder returns nothing, so only the log tells of the failure; no objects are made from
      // the file.
      return;
    }
    Templates::InstantiateSceneFile(text->Text(), path);
  });
}

bool SceneManager::IsRegistered(std::string_view name) { return SceneSystem::Get().IsRegistered(std::string(name)); }

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  return SceneSystem::Get().Load(std::string(name), mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  return SceneSystem::Get().LoadAsync(std::string(name), mode, detail::TheClock().frameCount);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
  return SceneSystem::Get().UnloadAsync(scene);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
  return UnloadSceneAsync(GetSceneByName(name));
}

Scene* SceneManager::CreateScene(std::string name) { return SceneSystem::Get().NewScene(std::move(name)); }

Scene* SceneManager::GetActiveScene() { return SceneSystem::Get().ActiveScene(); }

bool SceneManager::SetActiveScene(Scene* scene) { return SceneSystem::Get().SetActiveScene(scene); }

Scene* SceneManager::GetSceneByName(std::string_view name) { return SceneSystem::Get().FindByName(name); }

// A snapshot: later loads and unloads do not change it, and its pointers do not keep a scene
// alive.
std::vector<Scene*> SceneManager::LoadedScenes() {
  std::vector<Scene*> loaded;
  for (const auto& s : SceneSystem::Get().Scenes()) loaded.push_back(s.get());
  return loaded;
}

int SceneManager::SceneCount() { return static_cast<int>(SceneSystem::Get().Scenes().size()); }

Event<Scene&, LoadSceneMode>& SceneManager::SceneLoaded() { return SceneSystem::Get().sceneLoaded; }
Event<Scene&>& SceneManager::SceneUnloaded() { return SceneSystem::Get().sceneUnloaded; }

// Copied out so that a caller can add or destroy roots while walking the result.
std::vector<SceneObject*> Scene::GetRootObjects() const {
  std::vector<SceneObject*> roots;
  const auto& items = roots_.Read();
  roots.reserve(items.size());
  for (const auto& r : items) roots.push_back(r.get());
  return roots;
}

}  // namespace engine
