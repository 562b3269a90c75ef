#pragma once
#include "engine/Application.h"
#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "foundation/behaviours/ResetClearedRef.h"

namespace foundation {

// Base of the long-lived manager components. The instance accessor returns the registered
// instance, else an active one found in the loaded scenes, else a new object named after T's
// full type name that survives scene loads. A second instance destroys its own scene object.
//
// A derived type that overrides Awake, OnDestroy or OnApplicationQuit calls the base's first.
template <class T>
class ComponentSingleton : public engine::Behaviour {
 public:
  static T* Instance() {
    if (T* registered = Slot().Get()) [[likely]]
      return registered;
    return LocateOrMake();
  }
  static T* instance() { return Instance(); }

  static bool IsExist() { return static_cast<bool>(Slot()); }
  static bool isExist() { return IsExist(); }

  static void Create() { (void)Instance(); }

  // Destroys the registered component (not its object); false when none is registered.
  static bool Release() {
    T* registered = Slot().Get();
    if (!registered) return false;
    engine::Destroy(registered);
    return true;
  }

 protected:
  ComponentSingleton() { ++live_; }
  ~ComponentSingleton() override { --live_; }

  virtual void OnInitialize() {}
  virtual void OnFinalize() {}

  void Awake() override { Initialize(static_cast<T*>(this)); }
  void OnDestroy() override { Finalize(static_cast<T*>(this)); }
  void OnApplicationQuit() override { Finalize(static_cast<T*>(this)); }

 private:
  // Instances of T (or of a type derived from it) in being, whatever their state.
  static inline int live_ = 0;

  // None registered: an active one in the loaded scenes, else a new object for it.
  [[gnu::noinline]] static T* LocateOrMake() {
    // With no instance in being, active or not, the search of every loaded scene finds none.
    T* found = live_ > 0 ? engine::FindObjectOfType<T>() : nullptr;
    if (!found) {
      engine::SceneObject* object = engine::SceneObject::Create(engine::FullTypeName<T>());
      object->AddComponent<T>();  // wakes it: it registers itself and runs OnInitialize
      if (engine::Application::IsPlaying()) engine::DontDestroyOnLoad(object);
      found = object->GetComponent<T>();
      if (!found) return nullptr;
    }
    Initialize(found);
    return Slot().Get();
  }

  [[gnu::always_inline]] static engine::Ref<T>& Slot() { return ResetClearedRef<ComponentSingleton, T>(); }

  static void Initialize(T* candidate) {
    auto& slot = Slot();
    if (!slot) {
      slot = candidate;
      static_cast<ComponentSingleton*>(candidate)->OnInitialize();
    } else if (slot.Get() != candidate) {
      engine::Destroy(candidate->GetSceneObject());
    }
  }

  static void Finalize(T* candidate) {
    auto& slot = Slot();
    if (slot.Get() != candidate) return;
    static_cast<ComponentSingleton*>(candidate)->OnFinalize();
    slot.Reset();
  }
};

}  // namespace foundation
