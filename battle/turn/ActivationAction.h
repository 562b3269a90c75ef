#pragma once
// A monster enters activation: its activation script plays; at its end the monster idles again
// and an aura marks it until the activation is over or the monster has died.
#include <cstdint>
#include <memory>

#include "battle/turn/TurnAction.h"

namespace engine {
class SceneObject;
}

namespace Battle {

class ActivationAction : public TurnActionOf<ActivationAction> {
 public:
  ActivationAction(Actor* actor, TurnActionOrder order, int32_t priority);

  void Start() override;
  bool Update() override;

  bool finished() const { return *finished_; }
  // The aura made when the script ended; null before, or once the aura check removed it.
  engine::SceneObject* activationEffect() const;

  // The aura and its three subscriptions; it outlives the action.
  struct Aura;

 private:
  std::shared_ptr<bool> finished_ = std::make_shared<bool>(false);
  std::shared_ptr<Aura> aura_;
};

}  // namespace Battle
