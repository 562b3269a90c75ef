#pragma once
// Where attacks, landed damage and heals reach an actor: records the hit, announces it on the
// actor's events and, for the player's own attacks, stops time for the configured hit stop.
#include "battle/actors/ActorBehaviour.h"
#include "battle/actors/IActorHitProcessor.h"

namespace Battle {

class ActorHitProcessor : public ActorBehaviour, public IActorHitProcessor {
 public:

  bool Hit(const AttackInfo& attack, HitInfo& hit) override { return ReactHit(attack, hit); }
  // Always lands: evasion is decided by the calculator before the hit.
  bool ReactHit(const AttackInfo& attack, HitInfo& hit);
  bool IsHit(const AttackInfo& /*attack*/) const { return true; }
  // Damage that always lands and never stops time.
  void Damage(const AttackInfo& attack, HitInfo& hit) override;
  void Heal(const HealInfo& heal) override;
};

}  // namespace Battle
