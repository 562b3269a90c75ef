#pragma once
// The visible reaction of an actor to a landed hit (down, stagger or nothing), after which the
// damage is passed on to whoever applies it.
#include "battle/actors/ActorBehaviour.h"
#include "battle/actors/AttackInfo.h"

namespace Battle {

class ActorHitDamage : public ActorBehaviour {
 public:

  void ReactHit(const AttackInfo& attack);

 protected:
  void Start() override;
  void OnDestroy() override;
};

}  // namespace Battle
