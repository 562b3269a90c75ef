#pragma once
#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace Kp {

// The library's lookup-only singleton: Instance finds a component of T among the loaded scene
// objects and keeps it; it never creates one. When none is found the next access looks again.
template <class T>
class KpComponentSingleton : public engine::Behaviour {
 public:
  static T* Instance() {
    engine::Ref<T>& cache = Cache();
    if (!cache) cache = engine::FindObjectOfType<T>();
    return cache.Get();
  }

 protected:
  KpComponentSingleton() = default;

 private:
  static engine::Ref<T>& Cache() {
    static engine::Ref<T> cache;
    static engine::ResetHookRegistration reset([] { cache.Reset(); });
    return cache;
  }
};

}  // namespace Kp
