/*
 * Drives the lives of scenes, objects and behaviours and runs the stages of a frame. Attaching a
 * behaviour gives it a slot in three dispatch lists; RefreshBehaviour wakes and enables it,
 * RunStarts starts it, and RunHook calls the slots marked live. Destruction flags and detaches at
 * once but parks the memory in the graveyard, so raw pointers held by running loops stay valid
 * until CollectGraveyard clears the lists and frees it. Callbacks can re-enter this code, so the
 * flags that guard a callback are set before it runs.
 */
#include "engine/detail/Runtime.h"

#include <algorithm>
#include <exception>

#include "engine/Debug.h"
#include "engine/World.h"

namespace engine::detail {
// Keeps an exception from a callback inside that one call. Without it a throw would unwind the
// caller's loop and skip the rest of its work, such as lowering destroyDepth or compacting a
// dispatch list.
template <class Fn>
void Guarded(Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    Debug::LogException(e.what());
  } catch (...) {
    Debug::LogException("unknown exception");
  }
}

namespace {

// Lists parents before their children, so callbacks run over the result reach an object before its
// descendants.
void CollectSubtree(SceneObject& root, std::vector<SceneObject*>& out) {
  out.push_back(&root);
  for (const auto& child : root.Children()) CollectSubtree(*child, out);
}

template <class T>
void EraseValue(std::vector<T>& v, const T& value) {
  auto it = std::find(v.begin(), v.end(), value);
  if (it != v.end()) v.erase(it);
}

// Returns a snapshot rather than a view: the callbacks run on these behaviours may add or remove
// components, which would invalidate an iterator into the object's own list.
std::vector<Behaviour*> BehavioursOf(const SceneObject& object) {
  std::vector<Behaviour*> found;
  for (const auto& c : object.Components())
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) found.push_back(b);
  return found;
}

}  // namespace

Runtime& Runtime::Get() {
  static Runtime runtime;
  return runtime;
}

// --- scenes ----------------------------------------------------------------------------------

Scene* Runtime::ActiveScene() {
  // Covers both the first use and the time after the last ordinary scene was unloaded, when
  // UnloadScene leaves activeScene null.
  if (!activeScene) activeScene = NewScene("Untitled");
  return activeScene;
}

Scene* Runtime::PersistentScene() {
  if (!persistentScene) {
    // The last argument marks the scene persistent, which makes UnloadScene refuse it and a Single
    // load pass over it.
    scenes.push_back(std::unique_ptr<Scene>(new Scene("DontDestroyOnLoad", nextSceneHandle++, true)));
    persistentScene = scenes.back().get();
  }
  return persistentScene;
}

Scene* Runtime::NewScene(std::string name) {
  scenes.push_back(std::unique_ptr<Scene>(new Scene(std::move(name), nextSceneHandle++, false)));
  return scenes.back().get();
}

void Runtime::UnloadScene(Scene* scene) {
  if (!scene || scene->persistent_ || !scene->loaded_) return;
  if (destroyDepth > 0) {
    // An OnDestroy asked for it: objects of this scene may be mid-destruction, so wait.
    int handle = scene->handle_;
    // Captures the handle, not the pointer, because the scene may already be gone when the
    // operation runs; then no handle matches and nothing happens. The loop must return right after
    // the unload, which erases from the vector being walked.
    deferredSceneOps.push_back([this, handle] {
      for (const auto& s : scenes)
        if (s->handle_ == handle) return UnloadScene(s.get());
    });
    return;
  }
  // Cleared before any object is destroyed, so a second unload of the same scene returns at the
  // top.
  scene->loaded_ = false;
  // Objects made by OnDestroy calls may land in the scene meanwhile; go until none is left.
  while (!scene->roots_.empty()) DestroyObject(*scene->roots_.back(), true);
  auto it = std::find_if(scenes.begin(), scenes.end(), [&](const auto& s) { return s.get() == scene; });
  if (it == scenes.end()) return;
  // Holds the scene past its removal from the list, so that sceneUnloaded listeners still get a
  // valid reference; it is freed when this function returns.
  std::unique_ptr<Scene> owned = std::move(*it);
  scenes.erase(it);
  if (activeScene == scene) {
    activeScene = nullptr;
    // The most recently added ordinary scene takes over. With A, the persistent scene, B and C in
    // the list, unloading an active C makes B active.
    for (auto rit = scenes.rbegin(); rit != scenes.rend(); ++rit)
      if (!(*rit)->persistent_) {
        activeScene = rit->get();
        break;
      }
  }
  sceneUnloaded.Invoke(*owned);
}

// Returns false only for an unregistered name. True can also mean that the load was put off until
// the outermost destruction ends.
bool Runtime::ActivateLoad(const std::string& name, LoadSceneMode mode) {
  auto builder = sceneBuilders.find(name);
  if (builder == sceneBuilders.end()) {
    Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been registered");
    return false;
  }
  if (destroyDepth > 0) {
    deferredSceneOps.push_back([this, name, mode] { ActivateLoad(name, mode); });
    return true;
  }
  if (mode == LoadSceneMode::Single) {
    // Gathered first because UnloadScene erases from `scenes`, which would break a loop over it.
    std::vector<Scene*> others;
    for (const auto& s : scenes)
      if (!s->persistent_) others.push_back(s.get());
    for (Scene* s : others) UnloadScene(s);
  }
  Scene* scene = NewScene(name);
  Scene* previous = activeScene;
  // Active while the builder runs, so that objects it places in the active scene land in the new
  // one. An Additive load then hands the role back, unless there was no active scene before.
  activeScene = scene;
  // A copy, so the callable stays intact even if the builder changes the registrations while it
  // runs.
  SceneManager::Builder build = builder->second;
  Guarded([&] { build(*scene); });
  if (mode == LoadSceneMode::Additive && previous) activeScene = previous;
  sceneLoaded.Invoke(*scene, mode);
  return true;
}

void Runtime::Adopt(SceneObject& root, SceneObject* parent) {
  if (parent && parent->destroyed_) parent = nullptr;  // never into an object being destroyed
  // Must come before the flags change: Detach reads isTemplate_ and parent_ to know which list
  // owns the object.
  std::unique_ptr<SceneObject> owned = Detach(root);
  if (!owned) return;
  std::vector<SceneObject*> subtree;
  CollectSubtree(root, subtree);
  for (SceneObject* o : subtree) {
    o->isTemplate_ = false;
    // Starting from inactive makes the later RefreshActive see each object that should be active
    // as changed, and so wake its behaviours.
    o->activeInHierarchy_ = false;
  }
  if (parent) {
    root.parent_ = parent;
    parent->children_.push_back(std::move(owned));
  } else {
    Scene* scene = ActiveScene();
    root.scene_ = scene;
    scene->roots_.push_back(std::move(owned));
  }
}

void Runtime::MoveToPersistent(SceneObject& root) {
  Scene* persistent = PersistentScene();
  Scene* from = root.GetScene();
  if (!from || from == persistent) return;
  auto& roots = from->roots_;
  auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& o) { return o.get() == &root; });
  // Only a root can be moved. A child is not found among the scene's roots and stays where it is.
  if (it == roots.end()) return;
  std::unique_ptr<SceneObject> owned = std::move(*it);
  roots.erase(it);
  owned->scene_ = persistent;
  persistent->roots_.push_back(std::move(owned));
}

// --- life cycle ------------------------------------------------------------------------------

void Runtime::OnComponentAttached(Behaviour& behaviour) {
  allBehaviours.push_back(&behaviour);
  // The slots start out not live, and each index is recorded so that SyncLive can find the slot
  // without a search. The index has to be taken before the push, while the size still equals the
  // new position.
  for (int k = 0; k < 3; ++k) {
    behaviour.dispatchIndex_[k] = static_cast<int32_t>(dispatch[k].size());
    dispatch[k].push_back({&behaviour, false, false});
  }
  RefreshBehaviour(behaviour);
}

Transform* Runtime::SwapTransform(SceneObject& object, std::unique_ptr<Transform> replacement, const TypeInfo& type) {
  Transform* old = object.transform_;
  // Kept because `replacement` is moved into the component list below and is null afterwards.
  Transform* fresh = replacement.get();
  fresh->owner_ = &object;
  fresh->type_ = &type;
  fresh->SetName(object.Name());
  fresh->SetLocalPosition(old->LocalPosition());
  fresh->SetLocalRotation(old->LocalRotation());
  fresh->SetLocalScale(old->LocalScale());
  auto& list = object.components_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == old; });
  old->MarkDead();
  if (it != list.end()) {
    // The old transform is parked, not freed, so a caller still holding its pointer does not read
    // freed memory before the graveyard is emptied. The new one takes the same position in the
    // list.
    graveyard.push_back(std::move(*it));
    *it = std::move(replacement);
  } else {
    list.insert(list.begin(), std::move(replacement));
  }
  object.transform_ = fresh;
  return fresh;
}

// Brings one behaviour in line with its flags and its object's state; calling it again with
// nothing changed does nothing. Awake needs only an active object, so a disabled behaviour still
// wakes, while OnEnable also needs enabled_. Templates stay inert.
void Runtime::RefreshBehaviour(Behaviour& b) {
  SceneObject& object = *b.GetSceneObject();
  if (object.isTemplate_ || b.destroyed_) return;
  if (object.activeInHierarchy_ && !b.awake_) {
    b.awake_ = true;
    Guarded([&] { b.Awake(); });
    // Awake may have destroyed the behaviour. The state wanted is worked out only after this,
    // since Awake may also have changed enabled_ or the object's activity.
    if (b.destroyed_) return;
  }
  bool want = b.enabled_ && object.activeInHierarchy_ && b.awake_;
  if (want && !b.activeAndEnabled_) {
    b.activeAndEnabled_ = true;
    SyncLive(b);
    Guarded([&] { b.OnEnable(); });
    // Queued at most once at a time. If it is disabled before RunStarts reaches it, it is skipped
    // there with startQueued_ cleared, and the next enable queues it again.
    if (!b.started_ && !b.startQueued_ && !b.destroyed_) {
      b.startQueued_ = true;
      startQueue.push_back(&b);
    }
  } else if (!want && b.activeAndEnabled_) {
    b.activeAndEnabled_ = false;
    SyncLive(b);
    Guarded([&] { b.OnDisable(); });
  }
}

// Must follow every change of activeAndEnabled_ or started_ on a behaviour that stays listed, or
// the frame loop acts on stale state. An index of -1 means that the hook was dropped from that
// list, and it is skipped.
void Runtime::SyncLive(Behaviour& b) {
  bool live = b.activeAndEnabled_ && b.started_;
  for (int k = 0; k < 3; ++k)
    if (int32_t i = b.dispatchIndex_[k]; i >= 0) dispatch[k][static_cast<size_t>(i)].live = live;
}

void Runtime::RefreshActive(SceneObject& root) {
  // First settle every flag of the subtree, then run the calls, so that a call sees the
  // final state of the objects around it.
  std::vector<SceneObject*> changed;
  auto settle = [&](auto& self, SceneObject& o, bool parentActive) -> void {
    bool now = o.activeSelf_ && parentActive;
    // An unchanged object ends the descent, since its children depend on it only through this
    // flag. Switching on a parent whose child has activeSelf_ false leaves that child and
    // everything below it untouched.
    if (now == o.activeInHierarchy_) return;
    o.activeInHierarchy_ = now;
    changed.push_back(&o);
    for (const auto& child : o.children_) self(self, *child, now);
  };
  settle(settle, root, root.parent_ ? root.parent_->activeInHierarchy_ : true);
  for (SceneObject* o : changed) {
    // An earlier call in this loop may have destroyed the object. The pointer is still readable,
    // because destroyed objects wait in the graveyard.
    if (o->isTemplate_ || o->destroyed_) continue;
    for (Behaviour* b : BehavioursOf(*o)) {
      // Routines stop when the object goes inactive, not when a behaviour is merely disabled,
      // which is why this is here and not in RefreshBehaviour.
      if (!o->activeInHierarchy_) StopAll(*b);
      RefreshBehaviour(*b);
    }
  }
}

void Runtime::DestroyLater(Object* object) {
  if (!IsAlive(object)) return;
  // A transform does not go alone: asking to destroy it destroys the object that it belongs to.
  if (auto* t = dynamic_cast<Transform*>(object)) object = t->GetSceneObject();
  if (auto* o = dynamic_cast<SceneObject*>(object)) {
    if (o->pendingDestroy_) return;
    o->pendingDestroy_ = true;
  }
  destroyQueue.emplace_back(object);
}

void Runtime::DestroyNow(Object* object) {
  if (!IsAlive(object)) return;
  if (auto* t = dynamic_cast<Transform*>(object)) object = t->GetSceneObject();
  if (auto* o = dynamic_cast<SceneObject*>(object)) {
    DestroyObject(*o, true);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    DestroyComponent(*c);
  } else {
    DestroyAsset(object);
  }
}

void Runtime::DestroyObject(SceneObject& top, bool) {
  // Also stops a callback from destroying again an object whose destruction is already under way.
  if (top.destroyed_) return;
  ++destroyDepth;
  std::vector<SceneObject*> subtree;
  CollectSubtree(top, subtree);
  // Flagged first: a flagged object can neither be re-parented nor take new children or
  // components, so the subtree stays what it is while the calls below run.
  for (SceneObject* o : subtree) o->destroyed_ = true;
  // All OnDisable calls of the subtree come before the first OnDestroy, so no behaviour is torn
  // down while another is still enabled.
  for (SceneObject* o : subtree)
    for (Behaviour* b : BehavioursOf(*o)) {
      StopAll(*b);
      if (b->activeAndEnabled_) {
        b->activeAndEnabled_ = false;
        SyncLive(*b);
        Guarded([&] { b->OnDisable(); });
      }
    }
  for (SceneObject* o : subtree)
    for (Behaviour* b : BehavioursOf(*o)) {
      if (b->destroyed_) continue;
      b->destroyed_ = true;
      // A behaviour that never woke gets no OnDestroy.
      if (b->awake_) Guarded([&] { b->OnDestroy(); });
      StopAll(*b);  // OnDestroy may have started one
    }
  for (SceneObject* o : subtree) {
    for (const auto& c : o->components_) c->MarkDead();
    o->MarkDead();
  }
  // Detached only after the callbacks, which could therefore still reach the parent. Ownership
  // passes to the graveyard.
  graveyard.push_back(Detach(top));
  // A destruction nested in a callback only lowers the count; the outermost one runs the scene
  // operations that were held back.
  if (--destroyDepth == 0) RunDeferredSceneOps();
}

void Runtime::RunDeferredSceneOps() {
  while (!deferredSceneOps.empty() && destroyDepth == 0) {
    auto op = std::move(deferredSceneOps.front());
    // Taken off the queue before it runs. An unload destroys objects, which re-enters this
    // function, and an entry still queued would then run twice.
    deferredSceneOps.erase(deferredSceneOps.begin());
    op();
  }
}

void Runtime::DestroyComponent(Component& component) {
  SceneObject* owner = component.GetSceneObject();
  if (auto* b = dynamic_cast<Behaviour*>(&component)) {
    if (b->destroyed_) return;
    // Set before the callbacks, so that destroying the component again from OnDisable or OnDestroy
    // returns at once and RefreshBehaviour leaves it alone.
    b->destroyed_ = true;
    StopAll(*b);
    if (b->activeAndEnabled_) {
      b->activeAndEnabled_ = false;
      SyncLive(*b);
      Guarded([&] { b->OnDisable(); });
    }
    if (b->awake_) Guarded([&] { b->OnDestroy(); });
    StopAll(*b);
  }
  component.MarkDead();
  auto& list = owner->components_;
  // Looked up after the callbacks, since they may have changed the component list.
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
  if (it != list.end()) {
    graveyard.push_back(std::move(*it));
    list.erase(it);
  }
}

// Takes the object out of whichever list owns it: its parent's children, the template roots or its
// scene's roots. Gives null when it is not in that list. The caller must keep the result, or the
// object is freed on the spot.
std::unique_ptr<SceneObject> Runtime::Detach(SceneObject& object) {
  auto take = [&](std::vector<std::unique_ptr<SceneObject>>& list) -> std::unique_ptr<SceneObject> {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& o) { return o.get() == &object; });
    if (it == list.end()) return nullptr;
    std::unique_ptr<SceneObject> owned = std::move(*it);
    list.erase(it);
    return owned;
  };
  std::unique_ptr<SceneObject> owned;
  if (object.parent_) {
    owned = take(object.parent_->children_);
  } else if (object.isTemplate_ || !object.scene_) {
    owned = take(templateRoots);
  } else {
    owned = take(object.scene_->roots_);
  }
  object.parent_ = nullptr;
  return owned;
}

void Runtime::SendApplicationPause(bool paused) {
  // Refs rather than raw pointers: a handler may destroy behaviours later in the list, and those
  // are then skipped. Disabled behaviours are included as long as they have woken.
  std::vector<Ref<Behaviour>> live;
  for (Behaviour* b : allBehaviours)
    if (!b->destroyed_ && b->awake_) live.emplace_back(b);
  for (auto& b : live)
    if (b) Guarded([&] { b->OnApplicationPause(paused); });
}

void Runtime::SendApplicationQuit() {
  std::vector<Ref<Behaviour>> live;
  for (Behaviour* b : allBehaviours)
    if (!b->destroyed_ && b->awake_) live.emplace_back(b);
  for (auto& b : live)
    if (b) Guarded([&] { b->OnApplicationQuit(); });
}

// --- routines --------------------------------------------------------------------------------

RoutineHandle Runtime::Start(Behaviour& host, Routine routine) {
  SceneObject* hostObject = host.GetSceneObject();
  // A disabled host is accepted as long as its object is active in the hierarchy.
  if (host.destroyed_ || hostObject->isTemplate_ || !hostObject->activeInHierarchy_) {
    Debug::LogError("Routine couldn't be started because the object '" + host.GetSceneObject()->Name() +
                    "' is inactive");
    return {};
  }
  return Scheduler::Get().Start(host, std::move(routine));
}

// --- the frame -------------------------------------------------------------------------------

void Runtime::RunStarts() {
  while (!startQueue.empty()) {
    std::vector<Behaviour*> queue;
    // Swapped out so that Starts which enable further behaviours fill a fresh queue instead of
    // growing the one being walked.
    queue.swap(startQueue);
    for (Behaviour* b : queue) {
      b->startQueued_ = false;
      if (b->destroyed_ || b->started_ || !b->activeAndEnabled_) continue;
      // Set and synced before Start runs, so the behaviour is live for the hooks that follow in
      // this frame, even if Start throws.
      b->started_ = true;
      SyncLive(*b);
      Guarded([&] { b->Start(); });
      if (b->destroyed_) continue;
      Routine async;
      Guarded([&] { async = b->StartAsync(); });
      // Disabling does not stop routines, so a Start that disabled its behaviour keeps this one.
      if (async && b->GetSceneObject()->activeInHierarchy_) Start(*b, std::move(async));
    }
    // Behaviours enabled by these Starts start on the next frame, like those made in Update.
    break;
  }
}

void Runtime::RunFixedSteps() {
  Clock& c = clock;
  // Catches up in whole steps and leaves the remainder for later frames: with steps of 0.02 and
  // fixedTime at 0, a time of 0.05 runs two steps and leaves about 0.01. The small tolerance keeps
  // rounding from holding back a step that is due. A step of zero or less would never end, so it
  // runs nothing.
  while (c.fixedDeltaTime > 0 && c.fixedTime + c.fixedDeltaTime <= c.time + 1e-9) {
    c.fixedTime += c.fixedDeltaTime;
    ++c.fixedStepCount;
    c.inFixedStep = true;
    RunHook(kFixedUpdateList, Behaviour::kFixedUpdate, [](Behaviour& b) { b.FixedUpdate(); });
    Scheduler::Get().RunPhase(Phase::Fixed);
    c.inFixedStep = false;
  }
}

// Calls the hook on every started, active and enabled behaviour of the list, in creation
// order, and drops the behaviours whose hook turned out to be the empty default. Behaviours
// added meanwhile wait for the next frame.
template <class Hook>
void Runtime::RunHook(DispatchList which, uint8_t bit, Hook hook) {
  // Compacts in place while it walks. With four entries where the second is dropped, the third and
  // fourth move to slots 1 and 2 and `kept` ends at 3; an entry added meanwhile at slot 4 is then
  // moved to 3 by CompactDispatch.
  auto& list = dispatch[which];
  const size_t count = list.size();
  size_t kept = 0;
  for (size_t i = 0; i < count; ++i) {
    if (list[i].live) {
      Behaviour* b = list[i].behaviour;
      Guarded([&] { hook(*b); });
      // The hook may have grown the list; index again rather than holding a reference.
      if (!list[i].checked) {
        if (!(b->overrides_ & bit)) {
          // Makes SyncLive skip this list from now on; the old index would soon belong to another
          // behaviour.
          b->dispatchIndex_[which] = -1;
          continue;
        }
        list[i].checked = true;
      }
    }
    if (kept != i) {
      list[kept] = list[i];
      list[kept].behaviour->dispatchIndex_[which] = static_cast<int32_t>(kept);
    }
    ++kept;
  }
  CompactDispatch(which, count, kept);
}

// Moves the entries from `from` on (added during a pass) down to `kept` and trims the list.
void Runtime::CompactDispatch(DispatchList which, size_t from, size_t kept) {
  auto& list = dispatch[which];
  // Nothing was dropped, so the added entries already sit in the right place.
  if (kept == from) return;
  for (size_t j = from; j < list.size(); ++j, ++kept) {
    list[kept] = list[j];
    list[kept].behaviour->dispatchIndex_[which] = static_cast<int32_t>(kept);
  }
  list.resize(kept);
}

void Runtime::RunUpdate() {
  RunHook(kUpdateList, Behaviour::kUpdate, [](Behaviour& b) { b.Update(); });
}

void Runtime::RunLateUpdate() {
  RunHook(kLateUpdateList, Behaviour::kLateUpdate, [](Behaviour& b) { b.LateUpdate(); });
}

void Runtime::RunSceneLoads() {
  // Moved out first, so operations that are added while these finish wait for the next frame.
  auto finishing = std::move(finishNextFrame);
  finishNextFrame.clear();
  for (auto& op : finishing) op->Finish();

  for (size_t i = 0; i < pendingLoads.size();) {
    PendingLoad& load = pendingLoads[i];
    if (clock.frameCount <= load.requestedFrame) break;  // a load takes at least one frame
    // A shared copy keeps the operation alive once its entry is erased.
    auto op = load.operation;
    if (!sceneBuilders.count(load.name)) {
      std::string error = "Scene '" + load.name + "' couldn't be loaded because it has not been registered";
      Debug::LogError(error);
      pendingLoads.erase(pendingLoads.begin() + static_cast<ptrdiff_t>(i));
      op->Finish(error);
      continue;
    }
    // Progress stops at 0.9 while activation is held back; Finish comes only after the scene is
    // built.
    if (op->Progress() < 0.9f) op->SetProgress(0.9f);
    if (!op->AllowSceneActivation()) break;  // later loads queue behind a held one
    // Copied before the erase, which ends the life of what `load` refers to. Erasing before
    // activation also lets the builder request further loads without disturbing this loop.
    std::string name = load.name;
    LoadSceneMode mode = load.mode;
    pendingLoads.erase(pendingLoads.begin() + static_cast<ptrdiff_t>(i));
    ActivateLoad(name, mode);
    op->Finish();
  }
}

void Runtime::RunDeferredDestruction() {
  // Goes on until the queue stays empty, so whatever OnDestroy calls queue up is destroyed in this
  // same pass.
  while (!destroyQueue.empty()) {
    std::vector<Ref<Object>> queue;
    queue.swap(destroyQueue);
    for (auto& ref : queue)
      if (ref) DestroyNow(ref.Get());
  }
}

void Runtime::CollectGraveyard() {
  auto dead = [](Behaviour* b) { return b->destroyed_; };
  // Freeing can run destructors that destroy more; keep going until nothing is left, and take
  // every freed behaviour off the lists before its memory goes.
  while (!graveyard.empty()) {
    auto batch = std::move(graveyard);
    graveyard.clear();
    // Every behaviour in the batch must carry the flag before the lists are filtered by it, or a
    // list would keep a pointer to freed memory.
    for (const auto& object : batch) MarkDestroyed(*object);
    std::erase_if(allBehaviours, dead);
    for (int k = 0; k < 3; ++k) {
      auto& list = dispatch[k];
      size_t kept = 0;
      for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].behaviour->destroyed_) continue;
        list[kept] = list[i];
        // Slots shift as dead entries go, so each survivor's stored index has to follow, or
        // SyncLive would write to another behaviour's slot.
        list[kept].behaviour->dispatchIndex_[k] = static_cast<int32_t>(kept);
        ++kept;
      }
      list.resize(kept);
    }
    std::erase_if(startQueue, dead);
    batch.clear();
  }
}

// Only sets flags and runs no callbacks.
void Runtime::MarkDestroyed(Object& object) {
  if (auto* o = dynamic_cast<SceneObject*>(&object)) {
    std::vector<SceneObject*> subtree;
    CollectSubtree(*o, subtree);
    for (SceneObject* node : subtree)
      for (Behaviour* b : BehavioursOf(*node)) {
        b->destroyed_ = true;
        b->activeAndEnabled_ = false;
      }
  } else if (auto* b = dynamic_cast<Behaviour*>(&object)) {
    b->destroyed_ = true;
    b->activeAndEnabled_ = false;
  }
}

void Runtime::Reset() {
  // Stop routines first: their locals may still point at objects.
  Scheduler::Get().Reset();
  // Marks whole trees without OnDisable or OnDestroy, so a reset runs none of these callbacks.
  auto markDead = [](auto& self, SceneObject& o) -> void {
    o.destroyed_ = true;
    for (const auto& c : o.components_) {
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) b->destroyed_ = true;
      c->MarkDead();
    }
    o.MarkDead();
    for (const auto& child : o.children_) self(self, *child);
  };
  for (auto& s : scenes)
    for (auto& r : s->roots_) markDead(markDead, *r);
  for (auto& r : templateRoots) markDead(markDead, *r);
  allBehaviours.clear();
  for (auto& list : dispatch) list.clear();
  startQueue.clear();
  destroyQueue.clear();
  pendingLoads.clear();
  finishNextFrame.clear();
  sceneBuilders.clear();
  sceneLoaded.Clear();
  sceneUnloaded.Clear();
  // Moved into locals, so that a destructor which comes back to the runtime finds empty lists and
  // null scene pointers instead of half-destroyed containers.
  auto oldScenes = std::move(scenes);
  scenes.clear();
  auto oldTemplates = std::move(templateRoots);
  templateRoots.clear();
  activeScene = nullptr;
  persistentScene = nullptr;
  oldScenes.clear();
  oldTemplates.clear();
  // Emptied last, so it also takes whatever the destructors above put there.
  graveyard.clear();
  clock = Clock{};
}

}  // namespace engine::detail
