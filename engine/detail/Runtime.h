#pragma once
// The engine's internal state: scenes, the per-frame dispatch lists, deferred destruction
// and the clock. Only engine sources include this.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/Behaviour.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/detail/Scheduler.h"

namespace engine::detail {

// One slot of a per-frame dispatch list. `live` mirrors "started, active and enabled" so the
// frame loop reads a dense array instead of every behaviour's flags.
struct DispatchEntry {
  Behaviour* behaviour;
  bool live;
  bool checked;  // the hook has run once and turned out to be overridden
};
enum DispatchList : int { kUpdateList = 0, kLateUpdateList = 1, kFixedUpdateList = 2 };

struct Clock {
  float deltaTime = 0, unscaledDeltaTime = 0;
  double time = 0, unscaledTime = 0, realtime = 0;
  int64_t frameCount = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  double fixedTime = 0;
  float maximumDeltaTime = 1.0f / 3.0f;
  bool inFixedStep = false;
  double fixedAccumulator = 0;
  int64_t fixedStepCount = 0;
  bool inEndOfFrame = false;
};

struct PendingLoad {
  std::shared_ptr<AsyncOperation> operation;
  std::string name;
  LoadSceneMode mode;
  int64_t requestedFrame;
};

class Runtime {
 public:
  static Runtime& Get();

  Clock clock;

  // --- scenes -------------------------------------------------------------------------------
  std::vector<std::unique_ptr<Scene>> scenes;  // load order
  Scene* activeScene = nullptr;
  Scene* persistentScene = nullptr;
  int nextSceneHandle = 1;
  std::unordered_map<std::string, SceneManager::Builder> sceneBuilders;
  std::vector<PendingLoad> pendingLoads;
  std::vector<std::shared_ptr<AsyncOperation>> finishNextFrame;
  Event<Scene&, LoadSceneMode> sceneLoaded;
  Event<Scene&> sceneUnloaded;

  Scene* ActiveScene();
  Scene* PersistentScene();
  Scene* NewScene(std::string name);
  void UnloadScene(Scene* scene);
  bool ActivateLoad(const std::string& name, LoadSceneMode mode);
  void MoveToPersistent(SceneObject& root);
  // Scene loads and unloads asked for while objects are being destroyed wait until the
  // outermost destruction is over.
  int destroyDepth = 0;
  std::vector<std::function<void()>> deferredSceneOps;
  void RunDeferredSceneOps();

  // --- templates ----------------------------------------------------------------------------
  std::vector<std::unique_ptr<SceneObject>> templateRoots;
  // Turns an inert template root into a live object under `parent` or in the active scene;
  // the caller then runs RefreshActive to wake it.
  void Adopt(SceneObject& templateRoot, SceneObject* parent);

  // --- life cycle ---------------------------------------------------------------------------
  void OnComponentAttached(Behaviour& behaviour);
  // Puts `replacement` in the place of the object's transform with the same pose; the old one
  // counts as destroyed.
  Transform* SwapTransform(SceneObject& object, std::unique_ptr<Transform> replacement, const TypeInfo& type);
  // Recomputes active-in-hierarchy below `root` and runs Awake/OnEnable/OnDisable as needed.
  void RefreshActive(SceneObject& root);
  void RefreshBehaviour(Behaviour& behaviour);
  void DestroyNow(Object* object);
  void DestroyLater(Object* object);
  // Assets are owned by the resource store; defined with it.
  void DestroyAsset(Object* asset);
  void SendApplicationPause(bool paused);
  void SendApplicationQuit();

  // --- routines: run by the Scheduler ---------------------------------------------------------
  // Fails (logged, empty handle) when the host may not run routines.
  RoutineHandle Start(Behaviour& host, Routine routine);
  void Stop(RoutineTask& task) { Scheduler::Get().Stop(task); }
  void StopAll(Behaviour& host) { Scheduler::Get().StopAll(host); }

  // --- the frame ----------------------------------------------------------------------------
  std::vector<Behaviour*> allBehaviours;  // creation order
  std::vector<DispatchEntry> dispatch[3];
  std::vector<Behaviour*> startQueue;
  std::vector<Ref<Object>> destroyQueue;
  std::vector<std::unique_ptr<Object>> graveyard;
  size_t destroyedSinceCompaction = 0;

  void RunStarts();
  void RunFixedSteps();
  void RunUpdate();
  void RunLateUpdate();
  void RunSceneLoads();
  void RunDeferredDestruction();
  void CollectGraveyard();
  void MarkDestroyed(Object& object);

  void Reset();

 private:
  template <class Hook>
  void RunHook(DispatchList which, uint8_t bit, Hook hook);
  void SyncLive(Behaviour& b);
  void CompactDispatch(DispatchList which, size_t from, size_t kept);
  void DestroyObject(SceneObject& object, bool top);
  void DestroyComponent(Component& component);
  std::unique_ptr<SceneObject> Detach(SceneObject& object);
};

}  // namespace engine::detail
