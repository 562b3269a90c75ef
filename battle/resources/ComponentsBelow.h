#pragma once
// Visits the components GetComponentsInChildren would find, without building the lists.
#include "engine/SceneObject.h"

namespace Battle {

// Calls fn on each live T of the active objects from `o` down, in the order GetComponentsInChildren
// finds them. fn must leave the hierarchy as it is.
template <class T, class Fn>
void ForEachBelow(const engine::SceneObject& o, const Fn& fn) {
  if (!o.IsAlive() || !o.ActiveInHierarchy()) return;
  for (engine::Component* c : o.Components())
    if (c->IsAlive())
      if (T* typed = engine::detail::ComponentAs<T>(c)) fn(*typed);
  for (engine::SceneObject* child : o.Children()) ForEachBelow<T>(*child, fn);
}

}  // namespace Battle
