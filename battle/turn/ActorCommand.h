#pragma once
// A request that makes one actor play something; the sender is the owner's identity, so the
// workers keep one actor's commands in order and drop its duplicates.
#include <memory>
#include <utility>

#include "battle/flow/Command.h"
#include "engine/Object.h"
#include "platform/PooledAllocator.h"

namespace Battle {

class Actor;

class ActorCommand : public Command {
 public:
  explicit ActorCommand(Actor* owner);

  Actor* owner() const;
  void SetOwner(Actor* owner);

 private:
  engine::Ref<Actor> owner_;
};

// The actions post one command each as they start, on the engine's thread: like the actions,
// commands take the engine's size-class pool rather than the heap.
template <class T, class... A>
std::shared_ptr<T> MakeActorCommand(A&&... args) {
  return std::allocate_shared<T>(platform::PooledAllocator<T>{}, std::forward<A>(args)...);
}

}  // namespace Battle
