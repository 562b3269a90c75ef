#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/Event.h"
#include "engine/detail/NodeList.h"

namespace engine {

class SceneObject;
namespace detail {
class Lifecycle;
class SceneSystem;
}

// A loaded scene: it owns its root objects. Unloading it destroys them.
class Scene {
 public:
  const std::string& Name() const { return name_; }
  int Handle() const { return handle_; }
  bool IsLoaded() const { return loaded_; }
  bool IsPersistent() const { return persistent_; }
  std::vector<SceneObject*> GetRootObjects() const;
  size_t RootCount() const { return roots_.Count(); }

 private:
  friend class SceneManager;
  friend class SceneObject;
  friend class detail::Lifecycle;
  friend class detail::SceneSystem;
  Scene(std::string name, int handle, bool persistent) : name_(std::move(name)), handle_(handle), persistent_(persistent) {}

  std::string name_;
  int handle_;
  bool loaded_ = true;
  bool persistent_;
  detail::NodeList roots_;
};

enum class LoadSceneMode { Single, Additive };

class SceneManager {
 public:
  // Fills a freshly created, active scene with its objects.
  using Builder = std::function<void(Scene&)>;

  static void RegisterScene(std::string name, Builder builder);
  // A scene read from a JSON file among the built-in resources (an array of root objects in the
  // template format).
  static void RegisterSceneFile(std::string name, std::string resourcePath);
  static bool IsRegistered(std::string_view name);

  // Loads at once. False (logged) for an unknown name. A single load unloads every other scene
  // except the persistent one. Asked for while another scene load or unload, or a destruction,
  // is running (from a scene builder, Awake, OnDestroy or a scene event), it waits until the
  // outermost of them ends, then runs in the order asked.
  static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  // Loads over the next frames: progress 0.9 once loaded, then activation when allowed. An
  // unknown name finishes with an error.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

  // Creates an empty additive scene.
  static Scene* CreateScene(std::string name);
  static Scene* GetActiveScene();
  static bool SetActiveScene(Scene* scene);
  static Scene* GetSceneByName(std::string_view name);
  // Loaded scenes in load order (the persistent scene, once it exists, first).
  static std::vector<Scene*> LoadedScenes();
  static int SceneCount();

  // Raised inside the load or unload; the scene stays in place for every handler.
  static Event<Scene&, LoadSceneMode>& SceneLoaded();
  static Event<Scene&>& SceneUnloaded();
};

}  // namespace engine
