#pragma once
// The scene manager's state and its operations. A load or unload asked for while another scene
// operation or a destruction runs waits in a queue until the outermost one ends, so no
// operation can free a scene that another is still building, unloading or announcing; queued
// operations name their scene by handle and skip it when it is gone by then.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/Scene.h"

namespace engine::detail {

class SceneSystem {
 public:
  static SceneSystem& Get();

  // --- scenes -------------------------------------------------------------------------------
  // Load order; the persistent scene, once made, comes first.
  const std::vector<std::unique_ptr<Scene>>& Scenes() const { return scenes_; }
  // The active scene, made ("Untitled") when there is none.
  Scene* ActiveScene();
  bool SetActiveScene(Scene* scene);
  Scene* PersistentScene();
  Scene* NewScene(std::string name);
  Scene* FindByHandle(int handle) const;
  Scene* FindByName(std::string_view name) const;
  // The roots of every loaded scene, in load order and then sibling order, into `out` (one
  // allocation at most, as searches of the whole world make them often).
  void CollectRoots(std::vector<SceneObject*>& out) const;

  // --- operations ---------------------------------------------------------------------------
  void Register(std::string name, SceneManager::Builder builder);
  bool IsRegistered(const std::string& name) const { return builders_.count(name) != 0; }
  // False (logged) for a name never registered; otherwise loads now or once the running
  // operation ends.
  bool Load(const std::string& name, LoadSceneMode mode);
  std::shared_ptr<AsyncOperation> LoadAsync(std::string name, LoadSceneMode mode, int64_t frame);
  std::shared_ptr<AsyncOperation> UnloadAsync(Scene* scene);
  // The frame's scene step: finishes last frame's unloads, moves asynchronous loads on.
  void RunAsyncLoads(int64_t frame);

  // Held while a scene operation or a destruction runs; operations asked for meanwhile wait
  // until the outermost holder lets go.
  class Busy {
   public:
    Busy();
    ~Busy();
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
  };

  Event<Scene&, LoadSceneMode> sceneLoaded;
  Event<Scene&> sceneUnloaded;
  std::vector<std::shared_ptr<AsyncOperation>> finishNextFrame;
  // Whether RunAsyncLoads has anything to do.
  bool LoadsPending() const { return !finishNextFrame.empty() || !pendingLoads_.empty(); }

  // Forgets every scene (their objects must already be marked dead) and every registration.
  void Reset();

 private:
  struct PendingLoad {
    std::shared_ptr<AsyncOperation> operation;
    std::string name;
    LoadSceneMode mode;
    int64_t requestedFrame;
  };

  void Run(std::function<void()> operation);
  void Drain();
  void LoadNow(const std::string& name, LoadSceneMode mode);
  void UnloadNow(int handle);

  std::vector<std::unique_ptr<Scene>> scenes_;
  // Unloaded scenes stay allocated until the world resets, so a pointer kept past an unload
  // never names a later scene that took its address.
  std::vector<std::unique_ptr<Scene>> unloaded_;
  Scene* active_ = nullptr;
  Scene* persistent_ = nullptr;
  int nextHandle_ = 1;
  std::unordered_map<std::string, SceneManager::Builder> builders_;
  std::vector<PendingLoad> pendingLoads_;
  int busy_ = 0;
  bool draining_ = false;
  std::deque<std::function<void()>> queued_;
};

}  // namespace engine::detail
