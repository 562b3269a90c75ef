#include "engine/animation/ClipEvents.h"

#include "engine/HandlerDispatch.h"
#include "engine/SceneObject.h"
#include "engine/detail/Guarded.h"

namespace engine {

std::vector<ClipEvents::Entry>& ClipEvents::Table() {
  static std::vector<Entry> table;
  return table;
}

bool ClipEvents::IsRegistered(std::string_view name) {
  for (const Entry& entry : Table())
    if (entry.name == name) return true;
  return false;
}

size_t ClipEvents::Deliver(SceneObject* target, const AnimationEvent& event) {
  if (!IsAlive(target) || !IsRegistered(event.functionName)) return 0;
  // Collected first: a handler that adds or removes components changes nothing for this event
  // beyond skipping one destroyed meanwhile.
  std::vector<Ref<Component>> receivers;
  for (Component* c : target->Components())
    if (ReceivesEvents(*c)) receivers.emplace_back(c);
  size_t ran = 0;
  for (const Ref<Component>& receiver : receivers) {
    for (const Entry& entry : Table()) {
      if (!receiver || entry.name != event.functionName) continue;
      bool called = false;
      detail::Guarded([&] { called = entry.call(*receiver.Get(), event); });
      if (called) ++ran;
    }
  }
  return ran;
}

}  // namespace engine
