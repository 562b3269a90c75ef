#pragma once
// The life-cycle dispatcher and the hierarchy's owner lists. Every Awake, OnEnable, Start,
// OnDisable and OnDestroy call, every application pause and quit, and every move of a node
// between the lists that own nodes (a parent's children, a scene's roots, the template roots)
// goes through here; nothing else makes them.
//
// One destroy sequence serves objects and components alike:
//   1. the object (with its subtree) or the component is marked Destroying: from here it
//      neither moves nor takes children, components or routines;
//   2. the routines of its behaviours stop;
//   3. OnDisable of each behaviour that was active and enabled (it leaves the update lists);
//   4. OnDestroy of each behaviour that woke;
//   5. everything is marked Dead (every Ref tests false) and leaves its owner list for the
//      graveyard, whose memory goes at the end of the frame.
// Scene operations asked for during the sequence wait until the outermost destruction ends.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/detail/AssetDeaths.h"
#include "engine/detail/NodeList.h"

namespace engine {
class Behaviour;
class Component;
class Scene;
class SceneObject;
class Transform;
struct TypeInfo;
}  // namespace engine

namespace engine::detail {

// The next instance id of this world.
int32_t TakeInstanceId();
// The first of the next `count` ids, as `count` calls of TakeInstanceId would take them.
int32_t TakeInstanceIds(int32_t count);
// Gives the newest id back, for an object the engine keeps out of the world.
void ReturnInstanceId(int32_t id);
// A copy's name: the original's followed by "(Clone)", made in one allocation.
std::string CloneName(const std::string& original);

class Lifecycle {
 public:
  static constexpr size_t kLast = SIZE_MAX;

  // Inline: every move, reissue and activity change starts here.
  static Lifecycle& Get() {
    static Lifecycle lifecycle;
    return lifecycle;
  }

  // --- owner lists --------------------------------------------------------------------------
  // The list that owns the node, or null while it is in none.
  NodeList* OwnerList(const SceneObject& node);
  // Puts a node in a list: under `parent` when given, else among the template roots for a
  // template node, else among `scene`'s roots (the active scene's when null); at `index` or last.
  void Place(std::unique_ptr<SceneObject> node, SceneObject* parent, Scene* scene, size_t index = kLast);
  std::unique_ptr<SceneObject> Take(SceneObject& node);
  bool Move(SceneObject& node, SceneObject* parent, Scene* scene);
  // Move, then RefreshActive, with nothing run between them (a plain transform hears nothing of
  // its move): the new parents are stamped once, by the change of activity when there is one.
  bool MoveAndRefresh(SceneObject& node, SceneObject* parent, Scene* scene);
  void SetSiblingIndex(SceneObject& node, size_t index);
  size_t SiblingIndex(const SceneObject& node);
  const NodeList::Items& TemplateRoots() const { return templateRoots_.Read(); }
  // Turns an inert template root into a live object under `parent` or in the active scene; the
  // caller then runs RefreshActive to wake it.
  void Adopt(SceneObject& templateRoot, SceneObject* parent);
  // Puts `replacement` in the place of the object's transform with the same pose; the old one
  // is dead from then on.
  Transform* SwapTransform(SceneObject& object, std::unique_ptr<Transform> replacement, const TypeInfo& type);
  // The object and its components take new identities (engine/Reissue.h).
  bool Reissue(SceneObject& object);

  // --- life cycle ---------------------------------------------------------------------------
  // A behaviour was added to its object: it wakes now when the object is active.
  void Attached(Behaviour& behaviour);
  // Recomputes active-in-hierarchy below `root`, then runs Awake/OnEnable/OnDisable as needed.
  void RefreshActive(SceneObject& root);
  void RefreshBehaviour(Behaviour& behaviour);
  // The component as a behaviour, or null: told by a flag set when it was attached.
  static Behaviour* AsBehaviour(Component* component);
  // Alive (or destroyed later this frame), not a template, on an active object. Inline: every
  // routine's start asks it.
  bool MayHostRoutines(const Behaviour& behaviour) const {
    const SceneObject* object = behaviour.GetSceneObject();
    return behaviour.IsLiving() && !object->isTemplate_ && object->activeInHierarchy_;
  }
  // The Start of every behaviour enabled since the last run. The frame-loop entries below test
  // for work inline: most frames have none, and then they cost no call. Static, as their flags
  // are: the frame tests them at a fixed place, keeping no pointer to the dispatcher.
  static void RunStarts() {
    if (startsDue_) [[unlikely]]
      Get().RunQueuedStarts();
  }
  void SendApplicationPause(bool paused);
  void SendApplicationQuit();

  // --- destruction --------------------------------------------------------------------------
  void DestroyLater(Object* object);
  // Queued for deferred destruction once the scaled clock reaches `dueTime`.
  void DestroyAt(Object* object, double dueTime);
  // The frame's end: the timed destructions due by `now` join the deferred queue, that queue
  // runs, and the graveyard is freed. Two flags, read as one word, tell whether any of the three
  // may have work, so a frame with none reads that word instead of a flag and a list.
  static void EndFrame(double now) {
    if (endDue_.Any()) [[unlikely]]
      RunEndFrame(now);
  }
  void DestroyNow(Object* object);
  // Keeps a dead object's memory until the end of the frame.
  void Bury(std::unique_ptr<Object> object);
  void CollectGraveyard() {
    if (!graveyard_.empty()) FreeBuried();
  }
  // Assets have no sequence of their own: they die at once.
  static void MarkDead(Object& object) {
    object.SetLife(Life::Dead);
    AssetDied();
  }
  // A behaviour's memory goes: it must leave every list that still names it.
  void Forget(Behaviour& behaviour);

  // --- subtree watches (engine/UpdateHooks.h) -----------------------------------------------
  // Suspends the behaviour's Update until its object's subtree version moves.
  void WatchSubtree(Behaviour& behaviour);
  // The object's subtree version moved: what waited for that is resumed.
  void SubtreeWatchFired(SceneObject& object);
  // SceneObject::SubtreeChanged's walk from a watched node on: stamps `from` and its parents up
  // to one stamped with `version` already, firing the watches among them.
  [[gnu::noinline]] static void StampWatched(SceneObject& from, uint64_t version);
  // The object goes: its watch, if any, with it.
  void DropSubtreeWatch(SceneObject& object);

  // --- world reset --------------------------------------------------------------------------
  // Marks every object in the scenes and templates dead, making no calls.
  void MarkAllDead();
  void Reset();

 private:
  void RunQueuedStarts();
  // EndFrame's work, out of line: the frame then keeps nothing of its own on the stack.
  static void RunEndFrame(double now);
  void RunDeferred(double now);
  void QueueDueNow(double now);
  void RunQueuedDestruction();
  void FreeBuried();
  // RefreshActive's work once the root's flag is known to change to `rootNow`.
  void RefreshChanged(SceneObject& root, bool rootNow);
  // Move's removal and insertion, without stamping the new parents.
  bool Relink(SceneObject& node, SceneObject* parent, Scene* scene);
  // Woken, living behaviours of the loaded scenes, in creation order.
  std::vector<Ref<Behaviour>> WokenInCreationOrder();
  void Destroy(SceneObject* subtree, Component* single);
  // RefreshActive's walk: below `o`, every object whose flag changes takes `now`, is stamped with
  // `version`, and adds the behaviours it calls to `behaviours`.
  struct CallList;
  static void Settle(const SceneObject& o, bool now, uint64_t version, CallList& behaviours);
  void Disable(Behaviour& behaviour);
  // Whether the behaviour is in any update list.
  static bool Listed(const Behaviour& behaviour);
  // SubtreeWatchFired's work.
  void FireWatch(SceneObject& object);
  void QueueStart(Behaviour& behaviour);

  NodeList templateRoots_;
  std::vector<Behaviour*> startQueue_;  // null where one left
  // Set where the start queue takes an entry; cleared where its batch is taken. A byte the
  // frame reads twice, instead of the queue's two ends. Static, as the dispatcher is one: the
  // frame finds it, and endDue_, at a fixed place.
  static inline constinit bool startsDue_ = false;
  std::vector<Behaviour*> starting_;    // the batch RunStarts is running
  std::vector<Ref<Object>> destroyQueue_;
  std::vector<Ref<Object>> deferredBatch_;  // the queue RunQueuedDestruction is running
  bool runningDeferred_ = false;
  std::vector<std::pair<Ref<Object>, double>> timedDestroy_;
  std::vector<std::unique_ptr<Object>> graveyard_;
  struct EndDue {
    // Set where the deferred queue or the timed destructions take an entry; cleared only by
    // EndFrame, once both are empty.
    bool deferred = false;
    // Set where the graveyard takes an entry; cleared where it was freed to the last.
    bool buried = false;
    bool Any() const {
      uint16_t both;
      std::memcpy(&both, this, sizeof both);
      return both != 0;
    }
  };
  static_assert(sizeof(EndDue) == sizeof(uint16_t));
  static inline constinit EndDue endDue_{false, false};
  uint64_t nextOrder_ = 1;
  // The lists a destruction gathers, kept between destructions so that destroying allocates
  // nothing once warmed up; one set per depth, as an OnDestroy may destroy more.
  struct DestroyLists {
    std::vector<SceneObject*> nodes;
    std::vector<Component*> parts;
    std::vector<Behaviour*> behaviours;
  };
  std::vector<std::unique_ptr<DestroyLists>> destroyLists_;
  size_t destroyDepth_ = 0;
  // By an object's `subtreeWatch_`: the object and the behaviours waiting for its subtree to
  // change, in the order they asked. A free place has no object; the places and their lists are
  // kept for the next watch. Mostly one behaviour waits (an effect holder's shader reference):
  // the first is kept in place.
  struct SubtreeWatch {
    SceneObject* object = nullptr;
    bool hasFirst = false;
    Ref<Behaviour> first;
    std::vector<Ref<Behaviour>> more;  // after the first
  };
  std::vector<SubtreeWatch> subtreeWatches_;
  std::vector<int32_t> freeSubtreeWatches_;
};

}  // namespace engine::detail
