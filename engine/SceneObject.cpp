#include "engine/SceneObject.h"

#include <algorithm>
#include <atomic>

#include "engine/Debug.h"
#include "engine/DelayedDestroy.h"
#include "engine/EndOfFrameHook.h"
#include "engine/HierarchyVersion.h"
#include "engine/detail/Clock.h"
#include "engine/detail/FramePool.h"
#include "engine/detail/Lifecycle.h"
#include "engine/detail/Scheduler.h"
#include "engine/detail/SceneSystem.h"
#include "engine/detail/UpdateLists.h"

namespace engine {

using detail::HierarchyChanged;
using detail::Lifecycle;

namespace {
constexpr size_t kComponentsAtOnce = 8;

}  // namespace

[[gnu::aligned(64)]] SceneObject::SceneObject(std::string name, Scene* scene, bool isTemplate)
    : Object(std::move(name)), isTemplate_(isTemplate), scene_(scene) {
  transform_ = static_cast<Transform*>(Attach(std::make_unique<Transform>(), TypeRegistry::Of<Transform>(), nullptr));
}

#ifdef GAME_POOL_BYPASS
void* SceneObject::Lookups::operator new(std::size_t size) { return ::operator new(size); }
void SceneObject::Lookups::operator delete(void* lookups, std::size_t) noexcept { ::operator delete(lookups); }
#else
void* SceneObject::Lookups::operator new(std::size_t size) { return detail::AllocateFrame(size); }
void SceneObject::Lookups::operator delete(void* lookups, std::size_t size) noexcept {
  detail::FreeFrame(lookups, size);
}
#endif

SceneObject::~SceneObject() {
  if (subtreeWatch_ >= 0) Lifecycle::Get().DropSubtreeWatch(*this);
  // Children before components, so that nothing below refers to a freed parent.
  children_.Clear();
  components_.clear();
}

// SubtreeChanged is in Lifecycle.cpp, with the moves, changes of activity and destructions that
// call it, so that it inlines there.

[[gnu::aligned(64)]] SceneObject* SceneObject::Create(std::string name) {
  auto object = std::unique_ptr<SceneObject>(new SceneObject(std::move(name), nullptr, false));
  object->activeInHierarchy_ = true;
  SceneObject* raw = object.get();
  Lifecycle::Get().Place(std::move(object), nullptr, nullptr);
  return raw;
}

SceneObject* SceneObject::CreateTemplate(std::string name, SceneObject* parent) {
  auto object = std::unique_ptr<SceneObject>(new SceneObject(std::move(name), nullptr, true));
  SceneObject* raw = object.get();
  object->activeInHierarchy_ = parent ? parent->activeInHierarchy_ : true;
  Lifecycle::Get().Place(std::move(object), parent, nullptr);
  return raw;
}

[[gnu::aligned(64)]] Component* SceneObject::Attach(std::unique_ptr<Component> component, const TypeInfo& type, Behaviour* behaviour) {
  if (Destroying()) return nullptr;  // an object being destroyed takes no new components
  Component* raw = component.get();
  raw->owner_ = this;
  raw->type_ = &type;
  // Objects get their components one after another, most of them several: room for a few at
  // once rather than growth from one by doubling.
  if (components_.size() == components_.capacity() && components_.size() < kComponentsAtOnce)
    components_.reserve(kComponentsAtOnce);
  components_.push_back(std::move(component));
  // Added last, it changes no remembered answer (see CachedLookup).
  HierarchyChanged();
  SubtreeChanged();
  if (behaviour) {
    raw->behaviour_ = true;
    Lifecycle::Get().Attached(*behaviour);
  }
  return IsAlive() && raw->IsAlive() ? raw : nullptr;
}

Transform* SceneObject::ReplaceTransform(std::unique_ptr<Transform> replacement, const TypeInfo& type) {
  if (Destroying()) return nullptr;
  return Lifecycle::Get().SwapTransform(*this, std::move(replacement), type);
}

[[gnu::aligned(64)]] void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active || Destroying()) return;
  activeSelf_ = active;
  Lifecycle::Get().RefreshActive(*this);
}

Scene* SceneObject::GetScene() const {
  const SceneObject* root = this;
  while (root->parent_) root = root->parent_;
  return root->scene_;
}

namespace {

// Into room kept from one search to the next (see RootsToSearch).
const std::vector<std::string_view>& SplitPath(std::string_view path) {
  thread_local std::vector<std::string_view> parts;
  parts.clear();
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string_view::npos) slash = path.size();
    if (slash > start) parts.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  return parts;
}

SceneObject* MatchPath(SceneObject& from, const std::vector<std::string_view>& parts, size_t index) {
  if (!from.ActiveInHierarchy() || from.Name() != parts[index]) return nullptr;
  if (index + 1 == parts.size()) return &from;
  for (SceneObject* child : from.Children())
    if (SceneObject* found = MatchPath(*child, parts, index + 1)) return found;
  return nullptr;
}

SceneObject* FindAnywhere(SceneObject& from, const std::vector<std::string_view>& parts) {
  if (!from.ActiveInHierarchy()) return nullptr;
  if (SceneObject* found = MatchPath(from, parts, 0)) return found;
  for (SceneObject* child : from.Children())
    if (SceneObject* found = FindAnywhere(*child, parts)) return found;
  return nullptr;
}

// FindAnywhere for a plain name, the usual search: each node is tested once, in the same order.
SceneObject* FindNamed(SceneObject& from, std::string_view name) {
  if (!from.ActiveInHierarchy()) return nullptr;
  if (from.Name() == name) return &from;
  for (SceneObject* child : from.Children())
    if (SceneObject* found = FindNamed(*child, name)) return found;
  return nullptr;
}

}  // namespace

namespace detail {
size_t NextAskedKind() noexcept {
  static std::atomic<size_t> next{0};
  return next.fetch_add(1, std::memory_order_relaxed);
}

uint32_t NumberCastSet(const TypeInfo& type) noexcept {
  static std::atomic<uint32_t> next{0};
  uint32_t expected = TypeInfo::kUncast;
  const uint32_t mine = next.fetch_add(1, std::memory_order_relaxed) % TypeInfo::kUncast;
  // Another thread may number it first: its number stands.
  if (type.castSet.compare_exchange_strong(expected, mine, std::memory_order_relaxed)) return mine;
  return expected;
}

std::vector<SceneObject*> LoadedRootObjects() {
  std::vector<SceneObject*> roots;
  detail::SceneSystem::Get().CollectRoots(roots);
  return roots;
}
}  // namespace detail

namespace {

// The loaded roots for a search that calls no game code, so that no search can start inside
// another: gathered into room kept from one search to the next.
const std::vector<SceneObject*>& RootsToSearch() {
  thread_local std::vector<SceneObject*> roots;
  roots.clear();
  detail::SceneSystem::Get().CollectRoots(roots);
  return roots;
}

}  // namespace

SceneObject* SceneObject::Find(std::string_view nameOrPath) {
  bool fromRoot = !nameOrPath.empty() && nameOrPath.front() == '/';
  const auto& parts = SplitPath(nameOrPath);
  if (parts.empty()) return nullptr;
  const auto& roots = RootsToSearch();
  if (!fromRoot && parts.size() == 1) {
    for (SceneObject* root : roots)
      if (SceneObject* found = FindNamed(*root, parts.front())) return found;
    return nullptr;
  }
  for (SceneObject* root : roots) {
    SceneObject* found = fromRoot ? MatchPath(*root, parts, 0) : FindAnywhere(*root, parts);
    if (found) return found;
  }
  return nullptr;
}

SceneObject* SceneObject::FindWithTag(std::string_view tag) {
  for (SceneObject* root : RootsToSearch()) {
    SceneObject* found = nullptr;
    root->ForEachInSubtree(
        [&](SceneObject& o) {
          if (!found && o.CompareTag(tag)) found = &o;
        },
        false);
    if (found) return found;
  }
  return nullptr;
}

void Destroy(Object* object) { Lifecycle::Get().DestroyLater(object); }
void Destroy(Object* object, float seconds) {
  if (seconds <= 0.0f) return Lifecycle::Get().DestroyLater(object);
  Lifecycle::Get().DestroyAt(object, detail::TheClock().time + seconds);
}
void DestroyImmediate(Object* object) { Lifecycle::Get().DestroyNow(object); }

void DontDestroyOnLoad(Object* object) {
  if (!IsAlive(object)) return;
  // The class is final: the exact type is the test, without a walk of the class tree.
  SceneObject* target = typeid(*object) == typeid(SceneObject) ? static_cast<SceneObject*>(object) : nullptr;
  if (!target)
    if (auto* c = dynamic_cast<Component*>(object)) target = c->GetSceneObject();
  if (!target || target->IsTemplate()) return;
  if (target->Parent()) {
    Debug::LogWarning("DontDestroyOnLoad only works for root objects");
    return;
  }
  Scene* persistent = detail::SceneSystem::Get().PersistentScene();
  if (target->GetScene() != persistent) Lifecycle::Get().Move(*target, nullptr, persistent);
}

const std::string& Component::Name() const { return owner_ ? owner_->Name() : Object::Name(); }
void Component::SetName(std::string name) {
  if (owner_)
    owner_->SetName(std::move(name));
  else
    Object::SetName(std::move(name));
}

Transform* Component::GetTransform() const { return owner_ ? owner_->GetTransform() : nullptr; }
const std::string& Component::Tag() const { return owner_->Tag(); }
bool Component::CompareTag(const std::string& tag) const { return owner_ && owner_->CompareTag(tag); }

Behaviour::~Behaviour() {
  // Normally gone from every list by the end of its destruction; this covers memory freed
  // some other way.
  bool listed = startSlot_ != -1;
  for (int32_t slot : updateSlot_) listed |= slot != -1;
  if (listed) Lifecycle::Get().Forget(*this);
}

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Lifecycle::Get().RefreshBehaviour(*this);
}

namespace {
// Out of line: a routine that may start builds no message and saves no registers for one.
[[gnu::noinline, gnu::cold]] void RefuseRoutine(const Behaviour& host) {
  Debug::LogError("Routine couldn't be started because the object '" + host.GetSceneObject()->Name() +
                  "' is inactive or being destroyed");
}
bool MayHostRoutines(const Behaviour& host) {
  if (Lifecycle::Get().MayHostRoutines(host)) [[likely]]
    return true;
  RefuseRoutine(host);
  return false;
}
}  // namespace

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  if (!MayHostRoutines(*this)) return {};
  return detail::Scheduler::Get().Start(*this, std::move(routine));
}

RoutineHandle StartEndOfFrameHook(Behaviour& host, EndOfFrameStep step, void* context) {
  if (!MayHostRoutines(host)) return {};
  return detail::Scheduler::Get().StartHook(host, step, context);
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
  if (auto entry = handle.entry_.lock())
    if (entry->host == this) detail::Scheduler::Get().Stop(*entry);
}

void Behaviour::StopAllRoutines() { detail::Scheduler::Get().StopAll(*this); }

}  // namespace engine
