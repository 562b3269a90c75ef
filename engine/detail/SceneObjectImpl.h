#pragma once
// Template members of SceneObject, Component and TypeRegistry; included by SceneObject.h.
#include "engine/Transform.h"

namespace engine {

template <class T>
const TypeInfo& TypeRegistry::Build() {
  std::unique_ptr<TypeInfo> info(new TypeInfo{std::string(), std::type_index(typeid(T)), {}, {}, {}});
  info->hooks = detail::HookMask<T>();
  if constexpr (requires { T::kLateUpdatePriority; }) info->lateUpdatePriority = T::kLateUpdatePriority;
  if constexpr (HasTypeName<T>) {
    info->fullName = T::kTypeName;
  } else {
    info->fullName = detail::DemangledName(typeid(T));
  }
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
    if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<T, Transform>) {
      info->addComponent = [](SceneObject& object) -> Component* { return object.AddComponent<T>(); };
    } else if constexpr (std::is_base_of_v<Object, T>) {
      info->createAsset = [] { return std::unique_ptr<Object>(std::make_unique<T>()); };
      if constexpr (requires(T& t) { t.OnAfterRead(); })
        info->afterRead = [](Object& asset) { static_cast<T&>(asset).OnAfterRead(); };
    }
  }
  if constexpr (HasDescribeFields<T>) {
    FieldBuilder<T> builder(*info);
    T::DescribeFields(builder);
  }
  return Add(std::move(info));
}

template <class T>
T* SceneObject::AddComponent() {
  static_assert(std::is_base_of_v<Component, T>, "only components can be added");
  static_assert(!std::is_same_v<T, Transform>, "every scene object has exactly one transform");
  const TypeInfo& type = TypeRegistry::Of<T>();
  if constexpr (std::is_base_of_v<Transform, T>) {
    if (auto* existing = dynamic_cast<T*>(transform_)) return existing;
    return static_cast<T*>(ReplaceTransform(std::make_unique<T>(), type));
  } else {
    auto component = std::make_unique<T>();
    // What dynamic_cast<Behaviour*> answers for a T, known here without a cast: a behaviour
    // only through a public, unambiguous base.
    Behaviour* behaviour = nullptr;
    if constexpr (std::is_convertible_v<T*, Behaviour*>) behaviour = component.get();
    return static_cast<T*>(Attach(std::move(component), type, behaviour));
  }
}

namespace detail {

// The set of a small two-way table a type goes to: type_info objects sit a few words apart in
// read-only data, so their addresses' low bits, folded, spread them well.
template <size_t kSets>
size_t TypeSet(const std::type_info* type) {
  static_assert((kSets & (kSets - 1)) == 0, "a power of two");
  const auto bits = reinterpret_cast<std::uintptr_t>(type);
  return ((bits >> 3) ^ (bits >> 9)) & (kSets - 1);
}

// The next number for a kind asked for by GetComponent, in the order kinds are first asked.
size_t NextAskedKind() noexcept;

// The set of the object's memo a kind goes to: its number, given at its first look-up. Kinds
// asked together are numbered together, so they fall in different sets; and the set no longer
// moves with where the linker puts the kind's type_info, which made the misses (and every
// figure built on them) change from one build to the next.
template <class T, size_t kSets>
size_t AskedKindSet() {
  static_assert((kSets & (kSets - 1)) == 0, "a power of two");
  static const size_t set = NextAskedKind() & (kSets - 1);
  return set;
}

// The number of a component type's cast-memo set, given at its first cast.
uint32_t NumberCastSet(const TypeInfo& type) noexcept;

// The cast-memo set of a component: its type's number, so that types cast together fall in
// different sets and the set does not move with where the linker puts type_info (a hash of
// that address made three of an actor's types share a set in some builds, and every look-up
// of them a dynamic_cast). Unattached, by the address.
template <size_t kSets>
size_t CastSet(const Component& c, const std::type_info* type) {
  static_assert((kSets & (kSets - 1)) == 0, "a power of two");
  const TypeInfo* info = c.TypeIfAttached();
  if (!info) return TypeSet<kSets>(type);
  uint32_t set = info->castSet.load(std::memory_order_relaxed);
  if (set == TypeInfo::kUncast) [[unlikely]]
    set = NumberCastSet(*info);
  return set & (kSets - 1);
}

// A component as T, or null: dynamic_cast's answer, remembered by the component's dynamic type.
// dynamic_cast walks the class graph comparing mangled names, hundreds of instructions for a
// miss, while the answer (and the offset of T inside the object) never changes for one
// most-derived type. Per thread, in a fixed table with no constructor to run: two ways a set,
// the newest first, so that a look-up tests at most two entries.
template <class T>
T* ComponentAs(Component* c) {
  struct Entry {
    const std::type_info* type;
    std::ptrdiff_t offset;  // from the component to its T (below it for a base ahead), or kNone
  };
  static constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
  static constexpr size_t kSets = 32;
  thread_local std::array<std::array<Entry, 2>, kSets> memo{};
  const std::type_info* type = &typeid(*c);
  char* base = reinterpret_cast<char*>(c);
  std::array<Entry, 2>& ways = memo[CastSet<kSets>(*c, type)];
  for (const Entry& e : ways)
    if (e.type == type) return e.offset == kNone ? nullptr : reinterpret_cast<T*>(base + e.offset);
  T* typed = dynamic_cast<T*>(c);
  ways[1] = ways[0];
  ways[0] = {type, typed ? reinterpret_cast<char*>(typed) - base : kNone};
  return typed;
}

}  // namespace detail

template <class T>
T* SceneObject::GetComponent() const {
  const std::type_info* type = &typeid(T);
  if (lookups_)
    for (const CachedLookup& lookup : lookups_->sets[detail::AskedKindSet<std::remove_cv_t<T>, kLookupSets>()])
      if (lookup.type == type) {
        if (!lookup.component) {
          if (lookup.searched == components_.size()) return nullptr;
        } else if (lookup.component->IsAlive()) {
          return static_cast<T*>(lookup.typed);
        }
        break;
      }
  return LookUp<T>();
}

template <class T>
T* SceneObject::LookUp() const {
  const std::type_info* type = &typeid(T);
  if (!lookups_) lookups_ = std::make_unique<Lookups>();
  std::array<CachedLookup, 2>& ways = lookups_->sets[detail::AskedKindSet<std::remove_cv_t<T>, kLookupSets>()];
  CachedLookup* slot = ways[0].type == type ? &ways[0] : ways[1].type == type ? &ways[1] : nullptr;
  // A remembered absence stands for the components it searched: only those added since are new.
  const size_t count = components_.size();
  size_t from = slot && !slot->component ? slot->searched : 0;
  CachedLookup found;
  found.type = type;
  found.searched = count;
  for (; from < count; ++from) {
    Component* c = components_[from].get();
    if (c->IsAlive())
      if (auto* typed = detail::ComponentAs<T>(c)) {
        found.component = c;
        found.typed = typed;
        break;
      }
  }
  // A dead or outgrown answer is replaced in place; a new one goes first, pushing out the set's
  // older.
  if (!slot) {
    ways[1] = ways[0];
    slot = &ways[0];
  }
  *slot = found;
  return found.component ? static_cast<T*>(found.typed) : nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
  std::vector<T*> found;
  for (const auto& c : components_)
    if (c->IsAlive())
      if (auto* typed = detail::ComponentAs<T>(c.get())) found.push_back(typed);
  return found;
}

template <class Fn>
void SceneObject::ForEachInSubtree(Fn&& fn, bool includeInactive) const {
  // An explicit stack of the nodes still to visit: a callback that destroys or adds objects
  // cannot shift a list under the walk. Destroyed nodes keep their memory until the end of the
  // frame, so testing them here is safe.
  std::vector<SceneObject*> pending{const_cast<SceneObject*>(this)};
  while (!pending.empty()) {
    SceneObject* node = pending.back();
    pending.pop_back();
    if (!node->IsAlive() || (!includeInactive && !node->activeInHierarchy_)) continue;
    fn(*node);
    if (!node->IsAlive()) continue;
    const auto& children = node->children_.Read();
    for (size_t i = children.size(); i-- > 0;) pending.push_back(children[i].get());
  }
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* own = GetComponent<T>()) return own;
  for (const auto& child : children_.Read())
    if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  ForEachInSubtree(
      [&](SceneObject& o) {
        for (T* c : o.GetComponents<T>()) found.push_back(c);
      },
      includeInactive);
  return found;
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (includeInactive || o->activeInHierarchy_)
      if (T* found = o->GetComponent<T>()) return found;
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInParent(bool includeInactive) const {
  std::vector<T*> found;
  for (const SceneObject* o = this; o; o = o->parent_)
    if (includeInactive || o->activeInHierarchy_)
      for (T* c : o->GetComponents<T>()) found.push_back(c);
  return found;
}

template <class T>
T* Component::GetComponent() const {
  return owner_ ? owner_->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return owner_ ? owner_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent() const {
  return owner_ ? owner_->GetComponentInParent<T>() : nullptr;
}

namespace detail {
std::vector<SceneObject*> LoadedRootObjects();
}

template <class T>
T* FindObjectOfType(bool includeInactive) {
  for (SceneObject* root : detail::LoadedRootObjects())
    if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
  return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
  std::vector<T*> found;
  for (SceneObject* root : detail::LoadedRootObjects())
    for (T* c : root->GetComponentsInChildren<T>(includeInactive)) found.push_back(c);
  return found;
}

}  // namespace engine

// Registers a component or data-asset type at start-up so JSON can name it. Defined here, with
// the type registry's template members, so that using it always sees them.
#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)
#define ENGINE_REGISTER_TYPE(Type) \
  static const ::engine::TypeRegistration<Type> ENGINE_CONCAT(engineTypeRegistration_, __COUNTER__) {}
