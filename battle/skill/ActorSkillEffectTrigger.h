#pragma once
// Base of the triggers the actor skill builder makes: the record it was made from and the
// actor it watches, both set by the builder right after creation.
#include "battle/skill/SkillEffectTrigger.h"
#include "battle/skill/SkillEffectTriggerArgs.h"
#include "engine/Object.h"

namespace Battle {
class Actor;
}

namespace Battle::Skill {

class ISkillEffect;

class ActorSkillEffectTrigger : public SkillEffectTrigger {
 public:
  // A trigger that follows the effect being built takes it here; others ignore it.
  virtual void SetOpenEffect(ISkillEffect* /*effect*/) {}

  SkillEffectTriggerArgs args;
  engine::Ref<Actor> actor;
};

}  // namespace Battle::Skill
