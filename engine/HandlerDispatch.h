#pragma once
// Dispatch to the components of one object that implement a handler interface: each active
// and enabled implementer (a plain component counts while alive), in component order. A
// handler that throws is logged and the others still run.
#include <cstddef>
#include <vector>

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/detail/Guarded.h"

namespace engine {

// Alive, and active and enabled when it is a behaviour.
bool ReceivesEvents(const Component& component);

// Calls fn(handler) on every implementer of I on the target; returns how many there were.
// The implementers are collected before the first call, so a handler that adds or removes
// components changes nothing for this dispatch beyond skipping one destroyed meanwhile.
template <class I, class Fn>
size_t ExecuteOnHandlers(SceneObject* target, Fn&& fn) {
  if (!IsAlive(target)) return 0;
  std::vector<I*> handlers;
  for (Component* c : target->Components())
    if (ReceivesEvents(*c))
      if (I* h = dynamic_cast<I*>(c)) handlers.push_back(h);
  for (I* h : handlers) {
    if (auto* c = dynamic_cast<Component*>(h); c && !c->IsAlive()) continue;
    detail::Guarded([&] { fn(*h); });
  }
  return handlers.size();
}

}  // namespace engine
