#include "engine/HandlerDispatch.h"

#include "engine/Behaviour.h"

namespace engine {

bool ReceivesEvents(const Component& component) {
  if (!component.IsAlive()) return false;
  if (auto* b = dynamic_cast<const Behaviour*>(&component)) return b->IsActiveAndEnabled();
  return true;
}

}  // namespace engine
