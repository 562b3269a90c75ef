/*
 * Keeps the list of scenes and carries out loading and unloading. Requests reach Run, which
 * executes them at once or, while a Busy is held, queues them for Drain when the last holder goes.
 * LoadNow and UnloadNow do the work and raise the events; since both call out to builders,
 * OnDestroy code or handlers, they look scenes up again by handle afterwards. Asynchronous loads
 * wait in their own list until RunAsyncLoads, called with the frame number, passes them to Run.
 */
#include "engine/detail/SceneSystem.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/detail/Guarded.h"
#include "engine/detail/Lifecycle.h"
#include "engine/detail/StepStorage.h"

namespace engine::detail {

// Appends to `out` without clearing it, so the count starts from what it already holds.
void SceneSystem::CollectRoots(std::vector<SceneObject*>& out) const {
  size_t count = out.size();
  for (const auto& scene : scenes_) count += scene->roots_.Count();
  out.reserve(count);
  for (const auto& scene : scenes_)
    for (const auto& root : scene->roots_.Read()) out.push_back(root.get());
}

SceneSystem& SceneSystem::Get() {
  static SceneSystem system;
  return system;
}

// --- scenes ----------------------------------------------------------------------------------

Scene* SceneSystem::ActiveScene() {
  if (!active_) active_ = NewScene("Untitled");
  return active_;
}

// Compares addresses before reading the scene, so null or a pointer to a scene no longer listed
// gives false without being dereferenced.
bool SceneSystem::SetActiveScene(Scene* scene) {
  for (const auto& s : scenes_)
    if (s.get() == scene && !scene->persistent_) {
      active_ = scene;
      return true;
    }
  return false;
}

Scene* SceneSystem::PersistentScene() {
  if (!persistent_) {
    // Inserting at the front shifts the owning pointers, not the scenes, so active_ and other
    // Scene pointers stay valid.
    scenes_.insert(scenes_.begin(), std::unique_ptr<Scene>(new Scene("DontDestroyOnLoad", nextHandle_++, true)));
    persistent_ = scenes_.front().get();
  }
  return persistent_;
}

Scene* SceneSystem::NewScene(std::string name) {
  scenes_.push_back(std::unique_ptr<Scene>(new Scene(std::move(name), nextHandle_++, false)));
  return scenes_.back().get();
}

// Handles start at 1, so 0 finds nothing; LoadNow uses it for "no previous scene".
Scene* SceneSystem::FindByHandle(int handle) const {
  for (const auto& s : scenes_)
    if (s->handle_ == handle) return s.get();
  return nullptr;
}

// With duplicate names, the first in list order wins.
Scene* SceneSystem::FindByName(std::string_view name) const {
  for (const auto& s : scenes_)
    if (s->name_ == name) return s.get();
  return nullptr;
}

// --- operations ------------------------------------------------------------------------------

SceneSystem::Busy::Busy() { ++Get().busy_; }

SceneSystem::Busy::~Busy() {
  SceneSystem& system = Get();
  if (--system.busy_ == 0) system.Drain();
}

void SceneSystem::Run(std::function<void()> operation) {
  if (busy_ > 0) {
    queued_.push_back(std::move(operation));
    return;
  }
  Busy busy;
  operation();
}

void SceneSystem::Drain() {
  if (draining_) return;
  draining_ = true;
  while (!queued_.empty() && busy_ == 0) {
    // Moved out and popped before it runs, because the operation may itself add to the queue.
    auto operation = std::move(queued_.front());
    queued_.pop_front();
    // Makes a Run called from inside this operation queue at the back instead of nesting.
    ++busy_;
    operation();
    --busy_;
  }
  draining_ = false;
}

void SceneSystem::Register(std::string name, SceneManager::Builder builder) {
  builders_[std::move(name)] = std::move(builder);
}

bool SceneSystem::Load(const std::string& name, LoadSceneMode mode) {
  if (!IsRegistered(name)) {
    Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been registered");
    return false;
  }
  // The name is captured by value, as a queued load can outlive the caller's string.
  Run([this, name, mode] { LoadNow(name, mode); });
  return true;
}

void SceneSystem::LoadNow(const std::string& name, LoadSceneMode mode) {
  auto builder = builders_.find(name);
  if (builder == builders_.end()) return;  // unregistered meanwhile
  if (mode == LoadSceneMode::Single) {
    // Handles are collected first because UnloadNow erases from scenes_, which would break a walk
    // over it.
    std::vector<int> others;
    for (const auto& s : scenes_)
      if (!s->persistent_) others.push_back(s->handle_);
    for (int handle : others) UnloadNow(handle);
  }
  Scene* scene = NewScene(name);
  const int handle = scene->handle_;
  const int previous = active_ ? active_->handle_ : 0;
  active_ = scene;
  // A copy, so a builder that registers its own name again does not replace the function being
  // run.
  SceneManager::Builder build = builder->second;
  Guarded([&] { build(*scene); });
  // The new scene is active only while it builds: with 3 active, additively loading 4 makes 4
  // active for the builder, then 3 again. If 3 has gone, 4 stays active.
  if (mode == LoadSceneMode::Additive)
    if (Scene* before = FindByHandle(previous)) active_ = before;
  if (Scene* loaded = FindByHandle(handle)) GuardedInvoke(sceneLoaded, *loaded, mode);
}

std::shared_ptr<AsyncOperation> SceneSystem::LoadAsync(std::string name, LoadSceneMode mode, int64_t frame) {
  auto op = std::make_shared<AsyncOperation>();
  pendingLoads_.push_back({op, std::move(name), mode, frame});
  stepPending.sceneLoads = true;
  return op;
}

std::shared_ptr<AsyncOperation> SceneSystem::UnloadAsync(Scene* scene) {
  auto op = std::make_shared<AsyncOperation>();
  bool known = std::any_of(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == scene; });
  // The test for `known` must come first; the others read the scene.
  if (!known || scene->persistent_ || !scene->loaded_) {
    op->Finish(std::string("the scene is not loaded or cannot be unloaded"));
    return op;
  }
  const int handle = scene->handle_;
  Run([this, handle] { UnloadNow(handle); });
  finishNextFrame.push_back(op);
  stepPending.sceneLoads = true;
  return op;
}

void SceneSystem::UnloadNow(int handle) {
  Scene* scene = FindByHandle(handle);
  if (!scene || scene->persistent_ || !scene->loaded_) return;
  // Cleared before any callback, so a repeated unload request from one is refused.
  scene->loaded_ = false;
  // Objects made by OnDestroy calls may land in the scene meanwhile; go until none is left.
  Lifecycle& lifecycle = Lifecycle::Get();
  while (!scene->roots_.Empty()) {
    SceneObject* root = scene->roots_.Back();
    if (root->IsAlive()) {
      lifecycle.DestroyNow(root);
      // If OnDestroy added a root, that one is now last; the dead root is buried by the else
      // branch once the loop returns to it.
      if (scene->roots_.Back() == root) lifecycle.Bury(lifecycle.Take(*root));
    } else {
      lifecycle.Bury(lifecycle.Take(*root));
    }
  }
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s->handle_ == handle; });
  if (it == scenes_.end()) return;
  std::unique_ptr<Scene> owned = std::move(*it);
  scenes_.erase(it);
  if (active_ == owned.get()) {
    active_ = nullptr;
    // The latest remaining ordinary scene takes over: unloading active 4 from 2, 3, 4 picks 3.
    // With none left, ActiveScene makes one on demand.
    for (auto rit = scenes_.rbegin(); rit != scenes_.rend(); ++rit)
      if (!(*rit)->persistent_) {
        active_ = rit->get();
        break;
      }
  }
  // Handlers get a live reference, though the scene can no longer be found in scenes_.
  GuardedInvoke(sceneUnloaded, *owned);
  unloaded_.push_back(std::move(owned));
}

void SceneSystem::RunAsyncLoads(int64_t frame) {
  if (finishNextFrame.empty() && pendingLoads_.empty()) return;  // the usual frame
  auto finishing = std::move(finishNextFrame);
  finishNextFrame.clear();
  for (auto& op : finishing) op->Finish();

  // Each pass erases the front entry or stops, so i stays 0 and loads keep their request order.
  for (size_t i = 0; i < pendingLoads_.size();) {
    PendingLoad& load = pendingLoads_[i];
    if (frame <= load.requestedFrame) break;  // a load takes at least one frame
    // Copied, like the name and mode below, because erasing the entry invalidates `load`.
    auto op = load.operation;
    if (!IsRegistered(load.name)) {
      std::string error = "Scene '" + load.name + "' couldn't be loaded because it has not been registered";
      Debug::LogError(error);
      pendingLoads_.erase(pendingLoads_.begin() + static_cast<ptrdiff_t>(i));
      op->Finish(error);
      continue;
    }
    if (op->Progress() < 0.9f) op->SetProgress(0.9f);
    if (!op->AllowSceneActivation()) break;  // later loads queue behind a held one
    std::string name = load.name;
    LoadSceneMode mode = load.mode;
    pendingLoads_.erase(pendingLoads_.begin() + static_cast<ptrdiff_t>(i));
    Run([this, name, mode] { LoadNow(name, mode); });
    op->Finish();
  }
}

void SceneSystem::Reset() {
  queued_.clear();
  pendingLoads_.clear();
  finishNextFrame.clear();
  builders_.clear();
  sceneLoaded.Clear();
  sceneUnloaded.Clear();
  // The list and both pointers are emptied before the scenes are destroyed, so code run by their
  // destructors cannot reach a half-destroyed scene here.
  auto old = std::move(scenes_);
  scenes_.clear();
  active_ = nullptr;
  persistent_ = nullptr;
  old.clear();
  unloaded_.clear();
  nextHandle_ = 1;
  // busy_ and draining_ belong to the holders still on the stack; they unwind them.
}

}  // namespace engine::detail
