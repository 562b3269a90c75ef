#pragma once
#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace Kp {

// Base of the library's singletons. The instance is the stored one, else an active one found
// in the loaded scenes (then stored); it is never created: callers place the component.
template <class T>
class KpComponentSingleton : public engine::Behaviour {
 public:
  static T* Instance() {
    engine::Ref<T>& slot = Slot();
    if (!slot) slot = engine::FindObjectOfType<T>();
    return slot.Get();
  }

 protected:
  KpComponentSingleton() = default;

 private:
  static engine::Ref<T>& Slot() {
    static engine::Ref<T> slot;
    static engine::ResetHookRegistration reset([] { slot.Reset(); });
    return slot;
  }
};

}  // namespace Kp
