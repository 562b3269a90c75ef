#include "battle/skill/ActorSkillEffectTrigger.h"

#include "engine/Random.h"

namespace Battle::Skill {

void ActorSkillEffectTrigger::SendEvent() {
  if (args.rate > 0.0f && engine::Random::Value() > args.rate) return;
  SkillEffectTrigger::SendEvent();
}

}  // namespace Battle::Skill
