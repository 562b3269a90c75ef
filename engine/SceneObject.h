#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/OwnedView.h"
#include "engine/TypeRegistry.h"
#include "engine/detail/FramePool.h"
#include "engine/detail/NodeList.h"

namespace engine {

class Scene;
class Transform;

// A node of a scene: name, own active flag, layer, tag, one Transform and its components.
// Scene objects are owned by their parent (or their scene, or the template store); code keeps
// Ref<SceneObject> and raw pointers only as parameters and locals.
class SceneObject final : public Object {
 public:
  // A new active object at the root of the active scene.
  static SceneObject* Create(std::string name = "New Game Object");
  // An object of a template: kept outside any scene, never woken (see Templates.h).
  static SceneObject* CreateTemplate(std::string name, SceneObject* parent = nullptr);
  ~SceneObject() override;

  // --- state --------------------------------------------------------------------------------
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  // Runs OnEnable/OnDisable (and the first Awake) of the affected behaviours at once.
  void SetActive(bool active);
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  Scene* GetScene() const;
  // True for the objects of a template: they keep their state but never run life-cycle calls.
  bool IsTemplate() const { return isTemplate_; }
  // True from the start of its destruction (or its parent's): its OnDisable and OnDestroy calls
  // may be running, and it will not come back. Destroy's deferred wait does not count.
  bool IsBeingDestroyed() const { return Destroying(); }

  // --- components ---------------------------------------------------------------------------
  Transform* GetTransform() const { return transform_; }
  // A type derived from Transform (a UI RectTransform) does not add a second transform: it
  // replaces the plain one in place, keeping the pose; references to the old transform die.
  template <class T>
  T* AddComponent();
  Component* AddComponent(const TypeInfo& type) { return type.addComponent ? type.addComponent(*this) : nullptr; }
  // Made and freed with every object, as the objects themselves are: from the engine's pool.
  using ComponentList = std::vector<std::unique_ptr<Component>, detail::PoolAllocator<std::unique_ptr<Component>>>;
  // Components in the engine's order: the transform first, then in order of addition.
  OwnedView<Component, ComponentList> Components() const { return OwnedView<Component, ComponentList>(components_); }
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // Depth first, this object first; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // This object, then its parents.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

  // --- hierarchy ----------------------------------------------------------------------------
  SceneObject* Parent() const { return parent_; }
  OwnedView<SceneObject> Children() const { return OwnedView<SceneObject>(children_.Read()); }
  // The hierarchy's version (HierarchyVersion.h) when this object or one below it last changed
  // in the ways that version counts: code that keeps an answer about its own subtree can skip
  // the changes elsewhere.
  uint64_t SubtreeVersion() const { return subtreeVersion_; }

  // Finds an active object by name, or by path ("A/B", "/A/B" from a root) in the loaded scenes.
  static SceneObject* Find(std::string_view nameOrPath);
  static SceneObject* FindWithTag(std::string_view tag);

  // Walks this object and its descendants depth first (node before children, siblings in order).
  // The callback may change the hierarchy: objects destroyed meanwhile are skipped, children
  // added to a node before it is visited are visited.
  template <class Fn>
  void ForEachInSubtree(Fn&& fn, bool includeInactive = true) const;

 private:
  friend class Transform;
  friend class Scene;
  friend class detail::Lifecycle;
  friend class detail::NodeList;
  friend class TypeRegistry;

  SceneObject(std::string name, Scene* scene, bool isTemplate);
  // `behaviour` is the component as a behaviour, or null: its adder knows the type it made.
  Component* Attach(std::unique_ptr<Component> component, const TypeInfo& type, Behaviour* behaviour);
  Transform* ReplaceTransform(std::unique_ptr<Transform> replacement, const TypeInfo& type);

  // True from the start of its destruction: it can neither move nor take children or components.
  bool Destroying() const { return !IsLiving(); }
  // Stamps this object and its parents with the hierarchy's version.
  void SubtreeChanged();

  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool isTemplate_ = false;
  int layer_ = 0;
  size_t siblingIndex_ = 0;  // its place in the list that owns it (see NodeList.h)
  std::string tag_ = "Untagged";
  Scene* scene_ = nullptr;
  SceneObject* parent_ = nullptr;
  Transform* transform_ = nullptr;
  ComponentList components_;
  detail::NodeList children_;
  uint64_t subtreeVersion_ = 0;
  // Its place among the behaviours waiting for a change of its subtree (UpdateHooks.h), or -1.
  int32_t subtreeWatch_ = -1;

  // The last component lookups by type, so that the usual "find my sibling" asks no cast: two
  // ways a set of types, the newest first. Made on the first lookup; an entry whose component
  // has died is looked up afresh. Components are added last, so an addition leaves every found
  // answer the first match, and an absence holds for the components it searched: a later lookup
  // searches only those added since. A removal or a replaced transform empties it.
  struct CachedLookup {
    const std::type_info* type = nullptr;
    Component* component = nullptr;  // none when the lookup found nothing
    union {
      void* typed = nullptr;  // found: the same component as the type asked for
      size_t searched;        // none found: how many components the lookup searched
    };
  };
  static constexpr size_t kLookupSets = 16;
  struct Lookups {
    std::array<std::array<CachedLookup, 2>, kLookupSets> sets{};
    // Most objects looked into are effects and texts that come and go: from the engine's pool.
    static void* operator new(std::size_t size);
    static void operator delete(void* lookups, std::size_t size) noexcept;
  };
  mutable std::unique_ptr<Lookups> lookups_;
  // The search behind a look-up the memo could not answer, out of line so that an answer from
  // the memo saves no registers.
  template <class T>
  [[gnu::noinline]] T* LookUp() const;
  void ForgetLookups() {
    if (lookups_) *lookups_ = Lookups{};
  }
};

// --- destruction ---------------------------------------------------------------------------
// Deferred to the end of the frame; the object still answers until then. Destroying an object
// destroys its children and components; destroying a transform destroys its object.
void Destroy(Object* object);
// At once: OnDisable, then OnDestroy, then the object counts as absent.
void DestroyImmediate(Object* object);
// Moves a root object (or the root of the given object) to the persistent scene.
void DontDestroyOnLoad(Object* object);

// The first component of T on an object active in the hierarchy, scenes in load order.
template <class T>
T* FindObjectOfType(bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

}  // namespace engine

#include "engine/detail/SceneObjectImpl.h"
