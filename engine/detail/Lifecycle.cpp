#include "engine/detail/Lifecycle.h"

#include <algorithm>
#include <exception>
#include <typeinfo>

#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/HierarchyVersion.h"
#include "engine/Reissue.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/detail/Assets.h"
#include "engine/detail/Guarded.h"
#include "engine/detail/NestedScratch.h"
#include "engine/detail/Scheduler.h"
#include "engine/detail/SceneSystem.h"
#include "engine/detail/UpdateLists.h"

namespace engine::detail {
namespace {

constexpr size_t kNodesAtOnce = 4;

// Every behaviour of the object, in its order.
[[gnu::always_inline]] inline void BehavioursOf(const SceneObject& object, std::vector<Behaviour*>& out) {
  for (Component* c : object.Components())
    if (Behaviour* b = Lifecycle::AsBehaviour(c)) out.push_back(b);
}

}  // namespace

// A free slot is -1, all bits set, so the three are free exactly when all the bits of all three are.
[[gnu::always_inline]] inline bool Lifecycle::Listed(const Behaviour& b) {
  return (b.updateSlot_[0] & b.updateSlot_[1] & b.updateSlot_[2]) != -1;
}

Behaviour* Lifecycle::AsBehaviour(Component* component) {
  return component->behaviour_ ? static_cast<Behaviour*>(component) : nullptr;
}

// --- owner lists -----------------------------------------------------------------------------
// The list's insertion and removal, and the stamp of a changed subtree, are defined here rather
// than with their classes: nearly every call is made from this file, where they then inline.

void NodeList::Insert(size_t index, std::unique_ptr<SceneObject> node) {
  // The size read once: the stores through the entries would make the compiler read it again.
  const size_t size = items_.size();
  if (index >= size - holes_) [[likely]] {
    node->siblingIndex_ = size;
    // A list's first entries come one after another (a scene's roots, a parent's children):
    // room for a few at once rather than growth from one by doubling.
    if (size == items_.capacity() && size < kNodesAtOnce) items_.reserve(kNodesAtOnce);
    items_.push_back(std::move(node));
    return;
  }
  Close();
  items_.insert(items_.begin() + static_cast<ptrdiff_t>(index), std::move(node));
  Renumber(index);
}

[[gnu::always_inline]] std::unique_ptr<SceneObject> NodeList::Remove(const SceneObject& node, size_t at) {
  const size_t size = items_.size();
  if (at >= size || items_[at].get() != &node) [[unlikely]] {
    auto it = std::find_if(items_.begin(), items_.end(), [&](const auto& o) { return o.get() == &node; });
    if (it == items_.end()) return nullptr;
    at = static_cast<size_t>(it - items_.begin());
  }
  std::unique_ptr<SceneObject> owned = std::move(items_[at]);
  if (at + 1 == size) {
    items_.pop_back();
    while (!items_.empty() && !items_.back()) {
      items_.pop_back();
      --holes_;
    }
  } else if (++holes_ * 2 > size) [[unlikely]] {
    Close();
  }
  return owned;
}

}  // namespace engine::detail

namespace engine {

void SceneObject::SubtreeChanged() {
  // Stamped parents up from a node stamped with this version already are stamped too.
  const uint64_t version = HierarchyVersion();
  for (SceneObject* o = this; o && o->subtreeVersion_ != version; o = o->parent_) {
    // From a watched node on, the walk goes on out of line: here it keeps nothing across a call.
    if (o->subtreeWatch_ >= 0) [[unlikely]]
      return detail::Lifecycle::StampWatched(*o, version);
    o->subtreeVersion_ = version;
  }
}

}  // namespace engine

namespace engine::detail {

NodeList* Lifecycle::OwnerList(const SceneObject& node) {
  if (node.parent_) return &node.parent_->children_;
  if (node.isTemplate_) return &templateRoots_;
  if (node.scene_) return &node.scene_->roots_;
  return nullptr;
}

[[gnu::aligned(64)]] void Lifecycle::Place(std::unique_ptr<SceneObject> owned, SceneObject* parent, Scene* scene, size_t index) {
  SceneObject& node = *owned;
  NodeList* list;
  if (parent) {
    node.parent_ = parent;
    node.scene_ = nullptr;  // a child's scene is its root's
    list = &parent->children_;
  } else if (node.isTemplate_) {
    node.parent_ = nullptr;
    list = &templateRoots_;
  } else {
    node.parent_ = nullptr;
    node.scene_ = scene ? scene : SceneSystem::Get().ActiveScene();
    list = &node.scene_->roots_;
  }
  list->Insert(index, std::move(owned));
  HierarchyChanged();
  node.SubtreeChanged();
}

// Inline in the destroy sequence, which ends with it for every object it destroys.
[[gnu::always_inline]] std::unique_ptr<SceneObject> Lifecycle::Take(SceneObject& node) {
  NodeList* list = OwnerList(node);
  if (!list) return nullptr;
  std::unique_ptr<SceneObject> owned = list->Remove(node, node.siblingIndex_);
  if (!owned) return nullptr;
  HierarchyChanged();
  node.SubtreeChanged();
  node.parent_ = nullptr;
  node.scene_ = nullptr;  // in no list now; a scene may go while this node waits in the graveyard
  return owned;
}

bool Lifecycle::Move(SceneObject& node, SceneObject* parent, Scene* scene) {
  if (!Relink(node, parent, scene)) return false;
  if (parent) parent->SubtreeChanged();
  return true;
}

[[gnu::aligned(64)]] bool Lifecycle::MoveAndRefresh(SceneObject& node, SceneObject* parent, Scene* scene) {
  if (!Relink(node, parent, scene)) return false;
  const bool rootNow = node.activeSelf_ && (parent ? parent->activeInHierarchy_ : true);
  if (rootNow == node.activeInHierarchy_) {
    if (parent) parent->SubtreeChanged();
    return true;
  }
  // The change of activity stamps the node and all its parents with a later version, and fires
  // their watches in the order the move's stamp would have: the move's own stamp of them would
  // be overwritten before anyone could read it.
  RefreshChanged(node, rootNow);
  return true;
}

[[gnu::always_inline]] inline bool Lifecycle::Relink(SceneObject& node, SceneObject* parent, Scene* scene) {
  if (node.Destroying()) return false;
  NodeList* from = OwnerList(node);
  if (!from) return false;
  std::unique_ptr<SceneObject> owned = from->Remove(node, node.siblingIndex_);
  if (!owned) return false;
  // One change of the count for the move: the node and its old parents are stamped on the way
  // out, its new parents up to the first stamped already (where both lines meet).
  HierarchyChanged();
  node.SubtreeChanged();
  node.parent_ = nullptr;
  node.scene_ = nullptr;
  NodeList* to;
  if (parent) {
    node.parent_ = parent;
    to = &parent->children_;
  } else if (node.isTemplate_) {
    to = &templateRoots_;
  } else {
    node.scene_ = scene ? scene : SceneSystem::Get().ActiveScene();
    to = &node.scene_->roots_;
  }
  to->Insert(kLast, std::move(owned));
  return true;
}

void Lifecycle::SetSiblingIndex(SceneObject& node, size_t index) {
  if (node.Destroying()) return;
  NodeList* list = OwnerList(node);
  if (!list || list->Count() == 0) return;
  const size_t from = SiblingIndex(node);
  const size_t to = std::min(index, list->Count() - 1);
  if (from != to) list->Move(from, to);
}

size_t Lifecycle::SiblingIndex(const SceneObject& node) {
  if (NodeList* list = OwnerList(node)) list->Read();  // closes its holes, which renumbers
  return node.siblingIndex_;
}

void Lifecycle::Adopt(SceneObject& root, SceneObject* parent) {
  if (parent && parent->Destroying()) parent = nullptr;  // never into an object being destroyed
  std::unique_ptr<SceneObject> owned = Take(root);
  if (!owned) return;
  // Two walks of the subtree in its order rather than a list of it: stamping calls no game
  // code, so the subtree is the same in both.
  auto unmark = [](auto& self, SceneObject& o) -> void {
    o.isTemplate_ = false;
    o.activeInHierarchy_ = false;
    for (const auto& child : o.children_.Read()) self(self, *child);
  };
  unmark(unmark, root);
  Place(std::move(owned), parent, nullptr);
  auto stamp = [](auto& self, SceneObject& o) -> void {
    o.SubtreeChanged();
    for (const auto& child : o.children_.Read()) self(self, *child);
  };
  stamp(stamp, root);
}

Transform* Lifecycle::SwapTransform(SceneObject& object, std::unique_ptr<Transform> replacement, const TypeInfo& type) {
  Transform* old = object.transform_;
  Transform* fresh = replacement.get();
  fresh->owner_ = &object;
  fresh->type_ = &type;
  fresh->SetLocalPosition(old->LocalPosition());
  fresh->SetLocalRotation(old->LocalRotation());
  fresh->SetLocalScale(old->LocalScale());
  auto& list = object.components_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == old; });
  old->SetLife(Life::Dead);
  if (it != list.end()) {
    Bury(std::move(*it));
    *it = std::move(replacement);
  } else {
    list.insert(list.begin(), std::move(replacement));
  }
  object.transform_ = fresh;
  object.ForgetLookups();
  HierarchyChanged();
  object.SubtreeChanged();
  return fresh;
}

// --- life cycle ------------------------------------------------------------------------------

void Lifecycle::Attached(Behaviour& b) {
  b.order_ = nextOrder_++;
  RefreshBehaviour(b);
}

void Lifecycle::RefreshBehaviour(Behaviour& b) {
  SceneObject& object = *b.GetSceneObject();
  if (object.isTemplate_ || !b.IsLiving()) return;
  if (object.activeInHierarchy_ && b.stage_ == Behaviour::Stage::New) {
    b.stage_ = Behaviour::Stage::Awoken;
    Guarded([&] { b.Awake(); });
    if (!b.IsLiving()) return;
  }
  const bool want = b.enabled_ && object.activeInHierarchy_ && b.stage_ != Behaviour::Stage::New;
  if (want && !b.activeAndEnabled_) {
    b.activeAndEnabled_ = true;
    if (b.stage_ == Behaviour::Stage::Started) UpdateLists::Get().Enter(b);
    Guarded([&] { b.OnEnable(); });
    if (b.stage_ == Behaviour::Stage::Awoken && b.activeAndEnabled_ && b.IsLiving()) QueueStart(b);
  } else if (!want && b.activeAndEnabled_) {
    Disable(b);
  }
}

// Inline in its callers: the walks disable many, and each call is a few instructions.
[[gnu::always_inline]] inline void Lifecycle::Disable(Behaviour& b) {
  b.activeAndEnabled_ = false;
  // Most behaviours have no per-frame hook, so they are in no update list to leave.
  if (Listed(b)) UpdateLists::Get().Leave(b);
  // Guarded's work in place: out of line, every OnDisable would go through one call site.
  try {
    b.OnDisable();
  } catch (const std::exception& e) {
    Debug::LogException(e.what());
  } catch (...) {
    Debug::LogException("unknown exception");
  }
}

void Lifecycle::QueueStart(Behaviour& b) {
  b.stage_ = Behaviour::Stage::StartQueued;
  b.startSlot_ = static_cast<int32_t>(startQueue_.size());
  startQueue_.push_back(&b);
  startsDue_ = true;
}

// The behaviours a change of activity calls, in the walk's order. Its growth is out of line, so
// that the walk keeps its values in registers while it adds.
struct Lifecycle::CallList {
  std::unique_ptr<Behaviour*[]> items;
  size_t size = 0;
  size_t capacity = 0;

  void Add(Behaviour* b) {
    if (size == capacity) [[unlikely]]
      Grow();
    items[size++] = b;
  }
  // Every behaviour of the object that runs life-cycle calls (none of a template's).
  void AddCalledOf(const SceneObject& object) {
    if (object.isTemplate_) return;
    // The first is the object's transform, which is never a behaviour.
    const auto end = object.components_.end();
    for (auto it = object.components_.begin() + 1; it < end; ++it)
      if ((*it)->behaviour_) Add(static_cast<Behaviour*>(it->get()));
  }
  [[gnu::noinline]] void Grow() {
    const size_t more = capacity ? capacity * 2 : 16;
    auto grown = std::make_unique<Behaviour*[]>(more);
    std::copy(items.get(), items.get() + size, grown.get());
    items = std::move(grown);
    capacity = more;
  }
};

void Lifecycle::RefreshActive(SceneObject& root) {
  // A root whose flag stays changes nothing below it: most moves and many SetActive calls
  // end here, before any list is taken.
  const bool rootNow = root.activeSelf_ && (root.parent_ ? root.parent_->activeInHierarchy_ : true);
  if (rootNow == root.activeInHierarchy_) return;
  RefreshChanged(root, rootNow);
}

[[gnu::always_inline]] inline void Lifecycle::RefreshChanged(SceneObject& root, bool rootNow) {
  // First settle every flag of the subtree, then run the calls, so that a call sees the
  // final state of the objects around it.
  // Kept from one change to the next, so that showing or hiding a subtree allocates nothing; a
  // change made from inside another's calls takes the next.
  NestedScratch<CallList> lease;
  CallList& behaviours = *lease;
  behaviours.size = 0;
  // The count moves once for the walk (only whether it moved is read), and before it, so that
  // each object the walk changes is stamped as it changes: below the root a changed object's
  // parent changed and is stamped already. Nothing runs between the walk and the stamps.
  HierarchyChanged();
  const uint64_t version = HierarchyVersion();
  root.activeInHierarchy_ = rootNow;
  root.SubtreeChanged();
  behaviours.AddCalledOf(root);
  if (!root.children_.Empty()) Settle(root, rootNow, version, behaviours);
  // The behaviours are those of the changed objects as the walk found them, in its order. One a
  // call adds on an object of the walk would be told nothing more here: it met the object's
  // final state when it was added. One a call destroys is no longer living.
  for (size_t i = 0; i < behaviours.size; ++i) {
    Behaviour* b = behaviours.items[i];
    if (!b->IsLiving()) continue;
    if (b->GetSceneObject()->activeInHierarchy_) {
      RefreshBehaviour(*b);
      continue;
    }
    // What RefreshBehaviour does on a hidden object: a shown behaviour is disabled. Only stopping
    // its routines can end it on the way.
    if (b->routines_.empty()) {
      if (b->activeAndEnabled_) Disable(*b);
      continue;
    }
    Scheduler::Get().StopAll(*b);
    if (b->activeAndEnabled_ && b->IsLiving()) Disable(*b);
  }
}

// A changed object's flag is its parent's new one. A child whose flag stays is passed over,
// without a call; so is a changing leaf (the texts and effects that come and go are mostly
// leaves). The order is the subtree's, each object before its children.
void Lifecycle::Settle(const SceneObject& o, bool now, uint64_t version, CallList& behaviours) {
  // Whether the object's flag changes; one that changes takes it, is stamped and adds its
  // behaviours.
  auto change = [&](SceneObject& object) {
    if ((object.activeSelf_ && now) == object.activeInHierarchy_) return false;
    object.activeInHierarchy_ = now;
    object.subtreeVersion_ = version;
    if (object.subtreeWatch_ >= 0) [[unlikely]]
      Get().SubtreeWatchFired(object);
    behaviours.AddCalledOf(object);
    return true;
  };
  for (const auto& owned : o.children_.Read()) {
    SceneObject& child = *owned;
    if (!change(child) || child.children_.Empty()) continue;
    // Its children in place: a changed child is mostly a node over leaves (a text's node over
    // its words), which then takes no call.
    for (const auto& grandOwned : child.children_.Read()) {
      SceneObject& grand = *grandOwned;
      if (change(grand) && !grand.children_.Empty()) Settle(grand, now, version, behaviours);
    }
  }
}

void Lifecycle::RunQueuedStarts() {
  // Behaviours enabled by these Starts start on the next frame, like those made in Update.
  // The batch runs from a buffer kept between frames, so a frame with starts allocates nothing.
  std::vector<Behaviour*>& queue = starting_;
  // The asynchronous start made in place; none when it throws, logged as Guarded logs.
  auto startAsync = [](Behaviour& b) -> Routine {
    try {
      return b.StartAsync();
    } catch (const std::exception& e) {
      Debug::LogException(e.what());
    } catch (...) {
      Debug::LogException("unknown exception");
    }
    return {};
  };
  queue.swap(startQueue_);
  startsDue_ = false;  // what these Starts enable queues anew
  for (Behaviour* b : queue)
    if (b) b->startSlot_ = -1;  // the slots named startQueue_, which is a new list from here
  for (Behaviour* b : queue) {
    if (!b) continue;
    if (!b->IsLiving() || b->stage_ != Behaviour::Stage::StartQueued) continue;
    if (!b->activeAndEnabled_) {
      b->stage_ = Behaviour::Stage::Awoken;  // starts when enabled again
      continue;
    }
    b->stage_ = Behaviour::Stage::Started;
    UpdateLists::Get().Enter(*b);
    Guarded([&] { b->Start(); });
    if (!b->IsLiving()) continue;
    Routine async = startAsync(*b);
    // Disabling does not stop routines, so a Start that disabled its behaviour keeps this one.
    if (async && MayHostRoutines(*b)) Scheduler::Get().Start(*b, std::move(async));
  }
  queue.clear();
}

std::vector<Ref<Behaviour>> Lifecycle::WokenInCreationOrder() {
  std::vector<Behaviour*> found;
  for (const auto& scene : SceneSystem::Get().Scenes())
    for (const auto& root : scene->roots_.Read())
      root->ForEachInSubtree([&](SceneObject& o) { BehavioursOf(o, found); });
  std::erase_if(found, [](Behaviour* b) { return !b->IsLiving() || b->stage_ == Behaviour::Stage::New; });
  std::sort(found.begin(), found.end(), [](Behaviour* a, Behaviour* b) { return a->order_ < b->order_; });
  return {found.begin(), found.end()};
}

void Lifecycle::SendApplicationPause(bool paused) {
  for (auto& b : WokenInCreationOrder())
    if (b) Guarded([&] { b->OnApplicationPause(paused); });
}

void Lifecycle::SendApplicationQuit() {
  for (auto& b : WokenInCreationOrder())
    if (b) Guarded([&] { b->OnApplicationQuit(); });
}

// --- destruction -----------------------------------------------------------------------------

void Lifecycle::DestroyLater(Object* object) {
  if (!object || object->LifeState() != Life::Alive) return;
  if (typeid(*object) != typeid(SceneObject))
    if (auto* t = dynamic_cast<Transform*>(object)) object = t->GetSceneObject();
  if (object->LifeState() != Life::Alive) return;
  object->SetLife(Life::DestroyQueued);
  destroyQueue_.emplace_back(object);
  endDue_.deferred = true;
}

void Lifecycle::DestroyAt(Object* object, double dueTime) {
  if (!object || object->LifeState() != Life::Alive) return;
  timedDestroy_.emplace_back(Ref<Object>(object), dueTime);
  endDue_.deferred = true;
}

void Lifecycle::RunEndFrame(double now) {
  Lifecycle& lifecycle = Get();
  if (endDue_.deferred) lifecycle.RunDeferred(now);
  if (endDue_.buried) lifecycle.FreeBuried();  // with the dead the deferred run left
}

void Lifecycle::RunDeferred(double now) {
  if (!timedDestroy_.empty()) QueueDueNow(now);
  if (!destroyQueue_.empty()) RunQueuedDestruction();
  // The queue ran until it was empty; the timed ones not due yet wait. What a destructor asks for
  // when the graveyard is freed next sets the flag again, for the next frame's end.
  endDue_.deferred = !timedDestroy_.empty();
}

void Lifecycle::QueueDueNow(double now) {
  // Compacted in place: the waiting keep their order and the list its room.
  size_t kept = 0;
  for (size_t i = 0; i < timedDestroy_.size(); ++i) {
    auto& entry = timedDestroy_[i];
    if (!entry.first) continue;  // gone some other way
    if (entry.second <= now) DestroyLater(entry.first.Get());
    else if (kept++ != i) timedDestroy_[kept - 1] = std::move(entry);
  }
  timedDestroy_.resize(kept);
}

void Lifecycle::DestroyNow(Object* object) {
  if (!object || !object->IsLiving()) return;
  // Mostly whole objects: their (final) type is told by one comparison, no class-graph walk.
  if (typeid(*object) == typeid(SceneObject)) {
    Destroy(static_cast<SceneObject*>(object), nullptr);
    return;
  }
  if (auto* t = dynamic_cast<Transform*>(object)) object = t->GetSceneObject();
  if (!object->IsLiving()) return;
  if (auto* o = dynamic_cast<SceneObject*>(object)) {
    Destroy(o, nullptr);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    Destroy(nullptr, c);
  } else {
    Assets::Destroy(*object);
  }
}

[[gnu::aligned(64)]] void Lifecycle::Destroy(SceneObject* subtree, Component* single) {
  SceneSystem::Busy busy;
  // Most objects destroyed are leaves with a few components (effect holders, bullets) or a dozen
  // (a fallen actor): the same sequence, gathered on the stack. Their component list cannot change
  // meanwhile (an object being destroyed takes no components, and only a component's own
  // destruction removes it).
  static constexpr size_t kLeafParts = 16;
  if (subtree && subtree->children_.Empty() && subtree->components_.size() <= kLeafParts && subtree->IsLiving())
      [[likely]] {
    SceneObject& o = *subtree;
    Component* parts[kLeafParts];
    Behaviour* behaviours[kLeafParts];
    size_t partCount = 0, behaviourCount = 0;
    for (const auto& owned : o.components_) {
      Component* c = owned.get();
      if (!c->IsLiving()) continue;
      parts[partCount++] = c;
      c->SetLife(Life::Destroying);
      if (c->behaviour_) behaviours[behaviourCount++] = static_cast<Behaviour*>(c);
    }
    o.SetLife(Life::Destroying);
    for (size_t i = 0; i < behaviourCount; ++i)
      if (!behaviours[i]->routines_.empty()) Scheduler::Get().StopAll(*behaviours[i]);
    for (size_t i = 0; i < behaviourCount; ++i)
      if (behaviours[i]->activeAndEnabled_) Disable(*behaviours[i]);
    for (size_t i = 0; i < behaviourCount; ++i) {
      Behaviour* b = behaviours[i];
      if (b->stage_ != Behaviour::Stage::New) Guarded([b] { b->OnDestroy(); });
    }
    for (size_t i = 0; i < behaviourCount; ++i) Forget(*behaviours[i]);
    for (size_t i = 0; i < partCount; ++i) parts[i]->SetLife(Life::Dead);
    HierarchyChanged();
    o.SetLife(Life::Dead);
    if (o.subtreeWatch_ >= 0) DropSubtreeWatch(o);
    o.SubtreeChanged();
    if (auto owned = Take(o)) Bury(std::move(owned));
    return;
  }
  if (destroyDepth_ == destroyLists_.size()) destroyLists_.push_back(std::make_unique<DestroyLists>());
  DestroyLists& lists = *destroyLists_[destroyDepth_];
  struct Depth {
    size_t& depth;
    explicit Depth(size_t& d) : depth(d) { ++depth; }
    ~Depth() { --depth; }
  } depth(destroyDepth_);
  std::vector<SceneObject*>& nodes = lists.nodes;
  std::vector<Component*>& parts = lists.parts;
  std::vector<Behaviour*>& behaviours = lists.behaviours;
  nodes.clear();
  parts.clear();
  behaviours.clear();
  // Gathered and marked Destroying in one walk: nothing runs until all of it is marked. Parts an
  // outer destruction already runs stay its own.
  auto take = [&](Component* c) {
    parts.push_back(c);
    c->SetLife(Life::Destroying);
    if (Behaviour* b = AsBehaviour(c)) behaviours.push_back(b);
  };
  if (subtree) {
    auto collect = [&nodes](auto& self, SceneObject& o) -> void {
      if (o.IsLiving()) nodes.push_back(&o);
      for (SceneObject* child : o.Children()) self(self, *child);
    };
    // Most objects destroyed are leaves: effect holders, bullets, texts.
    if (subtree->children_.Empty()) {
      if (subtree->IsLiving()) nodes.push_back(subtree);
    } else {
      collect(collect, *subtree);
    }
    for (SceneObject* o : nodes) {
      for (Component* c : o->Components())
        if (c->IsLiving()) take(c);
      o->SetLife(Life::Destroying);
    }
  } else {
    take(single);
  }
  // Most behaviours host no routine and sit in no update list: then there is nothing to call.
  for (Behaviour* b : behaviours)
    if (!b->routines_.empty()) Scheduler::Get().StopAll(*b);
  for (Behaviour* b : behaviours)
    if (b->activeAndEnabled_) Disable(*b);
  for (Behaviour* b : behaviours)
    if (b->stage_ != Behaviour::Stage::New) Guarded([&] { b->OnDestroy(); });
  for (Behaviour* b : behaviours) Forget(*b);
  for (Component* c : parts) c->SetLife(Life::Dead);
  // Stamping calls no game code: each object is stamped as it dies.
  HierarchyChanged();
  for (SceneObject* o : nodes) {
    o->SetLife(Life::Dead);
    // Only the object's own behaviours wait on its watch, and they have left every list: firing
    // it would resume nothing.
    if (o->subtreeWatch_ >= 0) DropSubtreeWatch(*o);
    o->SubtreeChanged();
  }
  if (!subtree)
    if (SceneObject* owner = single->GetSceneObject()) owner->SubtreeChanged();

  if (subtree) {
    if (auto owned = Take(*subtree)) Bury(std::move(owned));
  } else if (SceneObject* owner = single->GetSceneObject()) {
    auto& list = owner->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == single; });
    if (it != list.end()) {
      Bury(std::move(*it));
      list.erase(it);
    }
    owner->ForgetLookups();
  }
}

void Lifecycle::Forget(Behaviour& b) {
  if (!b.routines_.empty()) Scheduler::Get().StopAll(b);
  if (Listed(b)) UpdateLists::Get().Leave(b);
  if (b.startSlot_ >= 0) {
    auto slot = static_cast<size_t>(b.startSlot_);
    if (slot < startQueue_.size() && startQueue_[slot] == &b) startQueue_[slot] = nullptr;
    b.startSlot_ = -1;
  }
}

void Lifecycle::WatchSubtree(Behaviour& b) {
  SceneObject* object = b.GetSceneObject();
  UpdateLists& lists = UpdateLists::Get();
  lists.Suspend(b, UpdateLists::kUpdate);
  // Suspend marks the behaviour wherever it is listed: suspended unless listed nowhere.
  if (!object || b.updateSlot_[UpdateLists::kUpdate] == -1) return;
  int32_t slot = object->subtreeWatch_;
  if (slot < 0) {
    if (freeSubtreeWatches_.empty()) {
      slot = static_cast<int32_t>(subtreeWatches_.size());
      subtreeWatches_.emplace_back();
    } else {
      slot = freeSubtreeWatches_.back();
      freeSubtreeWatches_.pop_back();
    }
    subtreeWatches_[static_cast<size_t>(slot)].object = object;
    object->subtreeWatch_ = slot;
  }
  SubtreeWatch& watch = subtreeWatches_[static_cast<size_t>(slot)];
  if (!watch.hasFirst) {
    watch.first = &b;
    watch.hasFirst = true;
    return;
  }
  if (watch.first.Get() == &b) return;
  for (const Ref<Behaviour>& w : watch.more)
    if (w.Get() == &b) return;
  watch.more.emplace_back(&b);
}

void Lifecycle::SubtreeWatchFired(SceneObject& object) { FireWatch(object); }

// Inline in the stamp's walk, where most watches fire (a holder whose effect leaves it).
[[gnu::always_inline]] inline void Lifecycle::FireWatch(SceneObject& object) {
  const auto slot = static_cast<size_t>(object.subtreeWatch_);
  object.subtreeWatch_ = -1;
  // A watch from before a world reset names no place any more.
  if (slot >= subtreeWatches_.size() || subtreeWatches_[slot].object != &object) return;
  SubtreeWatch& watch = subtreeWatches_[slot];
  // Resuming calls nothing: the list calls each one when its run gets to it.
  UpdateLists& lists = UpdateLists::Get();
  if (watch.hasFirst) {
    if (Behaviour* b = watch.first.Get()) lists.Resume(*b, UpdateLists::kUpdate);
    watch.first.Reset();
    watch.hasFirst = false;
  }
  if (!watch.more.empty()) [[unlikely]] {
    for (const Ref<Behaviour>& w : watch.more)
      if (Behaviour* b = w.Get()) lists.Resume(*b, UpdateLists::kUpdate);
    watch.more.clear();
  }
  watch.object = nullptr;
  freeSubtreeWatches_.push_back(static_cast<int32_t>(slot));
}

void Lifecycle::StampWatched(SceneObject& from, uint64_t version) {
  for (SceneObject* o = &from; o && o->subtreeVersion_ != version; o = o->parent_) {
    o->subtreeVersion_ = version;
    if (o->subtreeWatch_ >= 0) Get().FireWatch(*o);
  }
}

void Lifecycle::DropSubtreeWatch(SceneObject& object) {
  const auto slot = static_cast<size_t>(object.subtreeWatch_);
  object.subtreeWatch_ = -1;
  if (slot >= subtreeWatches_.size() || subtreeWatches_[slot].object != &object) return;
  SubtreeWatch& watch = subtreeWatches_[slot];
  watch.first.Reset();
  watch.hasFirst = false;
  watch.more.clear();
  watch.object = nullptr;
  freeSubtreeWatches_.push_back(static_cast<int32_t>(slot));
}

void Lifecycle::RunQueuedDestruction() {
  // The batch swaps with the queue, so both keep their room from frame to frame; a run started
  // from inside a destruction takes a batch of its own.
  std::vector<Ref<Object>> own;
  std::vector<Ref<Object>>& batch = runningDeferred_ ? own : deferredBatch_;
  const bool outer = !runningDeferred_;
  runningDeferred_ = true;
  while (!destroyQueue_.empty()) {
    batch.swap(destroyQueue_);
    for (auto& ref : batch)
      if (ref) DestroyNow(ref.Get());
    batch.clear();
  }
  if (outer) runningDeferred_ = false;
}

void Lifecycle::Bury(std::unique_ptr<Object> object) {
  graveyard_.push_back(std::move(object));
  endDue_.buried = true;
}

[[gnu::aligned(64)]] void Lifecycle::FreeBuried() {
  // Freeing can run destructors that destroy more; keep going until nothing is left.
  // Swapped with a kept batch, so both lists keep their room from frame to frame; a collection
  // started by a destructor uses a batch of its own.
  static std::vector<std::unique_ptr<Object>> kept;
  static bool collecting = false;
  std::vector<std::unique_ptr<Object>> own;
  std::vector<std::unique_ptr<Object>>& batch = collecting ? own : kept;
  const bool outer = !collecting;
  collecting = true;
  while (!graveyard_.empty()) {
    batch.swap(graveyard_);
    batch.clear();
  }
  endDue_.buried = false;
  if (outer) collecting = false;
}

// --- world reset -----------------------------------------------------------------------------

void Lifecycle::MarkAllDead() {
  auto markDead = [](auto& self, SceneObject& o) -> void {
    for (Component* c : o.Components()) c->SetLife(Life::Dead);
    o.SetLife(Life::Dead);
    for (SceneObject* child : o.Children()) self(self, *child);
  };
  for (const auto& s : SceneSystem::Get().Scenes())
    for (const auto& r : s->roots_.Read()) markDead(markDead, *r);
  for (const auto& r : templateRoots_.Read()) markDead(markDead, *r);
  HierarchyChanged();
  for (Behaviour* b : startQueue_)
    if (b) b->startSlot_ = -1;
  startQueue_.clear();
  startsDue_ = false;
  destroyQueue_.clear();
  timedDestroy_.clear();
}

void Lifecycle::Reset() {
  auto templates = std::move(templateRoots_);
  templateRoots_.Clear();
  templates.Clear();
  CollectGraveyard();
  nextOrder_ = 1;
  subtreeWatches_.clear();
  freeSubtreeWatches_.clear();
}

bool Lifecycle::Reissue(SceneObject& object) {
  if (object.link_->life != Life::Alive) return false;
  const auto& parts = object.components_;
  for (const auto& component : parts)
    if (component->link_->life != Life::Alive) return false;
  // A watch holds its behaviours by the links that are about to stand for the old identities.
  if (object.subtreeWatch_ >= 0) SubtreeWatchFired(object);
  // To the holders of the old links the objects are gone, as after a destruction: whoever kept
  // an answer while the count stood (that its objects live) asks again.
  HierarchyChanged();
  // The object, then its parts in their order, take consecutive ids: one block for all.
  int32_t id = TakeInstanceIds(static_cast<int32_t>(parts.size()) + 1);
  auto renew = [&id](Object& o) {
    // A link no Ref shares is seen by no one: it can stand for the new identity as it is.
    if (o.link_->refs != 1) {
      o.link_->life = Life::Dead;
      --o.link_->refs;
      o.link_ = new Link;
    }
    o.id_ = id++;
  };
  renew(object);
  // Resuming a watch calls nothing, so the list is as it was checked.
  for (const auto& component : parts) renew(*component);
  return true;
}

}  // namespace engine::detail

namespace engine {

bool Reissue(SceneObject& object) { return detail::Lifecycle::Get().Reissue(object); }

}  // namespace engine
