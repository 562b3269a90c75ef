#pragma once
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "foundation/behaviours/CachedBehaviour.h"
#include "foundation/behaviours/ResetClearedRef.h"

namespace foundation {

// Component singleton that its owner creates and releases; the battle's managers use it.
// The stored reference counts as absent once its component is destroyed.
template <class T>
class SingletonBehaviour : public CachedBehaviour {
 public:
  // The stored instance; null until Create succeeds and once it is destroyed.
  static T* Instance() { return Slot().Get(); }
  static bool InstanceExist() { return static_cast<bool>(Slot()); }

  // Creates or adopts the instance; false (changing nothing) while a live one exists.
  static bool Create(bool dontDestroy, engine::SceneObject* go = nullptr) {
    auto& slot = Slot();
    if (slot) return false;
    engine::SceneObject* object = go;
    if (!object) {
      object = engine::SceneObject::Create(engine::FullTypeName<T>());
      slot = object->AddComponent<T>();
    } else {
      T* existing = object->GetComponent<T>();
      slot = existing ? existing : object->AddComponent<T>();
    }
    if (dontDestroy) engine::DontDestroyOnLoad(object);
    return true;
  }

  // Forgets the stored instance without destroying anything.
  static bool Release() {
    auto& slot = Slot();
    if (!slot) return false;
    slot.Reset();
    return true;
  }

 protected:
  SingletonBehaviour() = default;

 private:
  [[gnu::always_inline]] static engine::Ref<T>& Slot() { return ResetClearedRef<SingletonBehaviour, T>(); }
};

}  // namespace foundation
