#pragma once
#include "battle/actors/AttackInfo.h"
#include "battle/actors/HealInfo.h"
#include "battle/actors/HitInfo.h"

namespace Battle {

// The component of an actor that turns attacks and heals into hit records and events.
class IActorHitProcessor {
 public:
  virtual ~IActorHitProcessor() = default;
  virtual bool Hit(const AttackInfo& attack, HitInfo& hit) = 0;
  virtual void Damage(const AttackInfo& attack, HitInfo& hit) = 0;
  virtual void Heal(const HealInfo& heal) = 0;
};

}  // namespace Battle
