#include "engine/HandlerDispatch.h"

#include "engine/Behaviour.h"

namespace engine {

bool ReceivesEvents(const Component& component) {
  if (!component.IsAlive()) return false;
  // Asked for every component at every clip event: the remembered cast, not a class-graph walk.
  if (auto* b = detail::ComponentAs<Behaviour>(const_cast<Component*>(&component))) return b->IsActiveAndEnabled();
  return true;
}

}  // namespace engine
