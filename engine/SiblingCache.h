#pragma once
// Look-ups of a component's siblings kept in a reference: a kept component that has been
// destroyed counts as none and is looked up again.
#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace engine {

template <class T>
T* CachedSibling(const Component& self, Ref<T>& slot) {
  if (!slot) slot = self.GetComponent<T>();
  return slot.Get();
}

// Searched among the children (inactive ones too) for as long as no live one is kept.
template <class T>
T* CachedChild(const Component& self, Ref<T>& slot) {
  if (!slot) slot = self.GetComponentInChildren<T>(true);
  return slot.Get();
}

// Destroys the kept component when it is still alive; for destroy hooks that take a sibling
// along.
template <class T>
void DestroyKept(Ref<T>& slot) {
  if (slot) Destroy(slot.Get());
}

}  // namespace engine
