#pragma once
// The announcement of a parameter effect placed on or taken off an actor. Created empty; the
// actor status fills it in.
#include "data/battle/ActorParameterType.h"
#include "engine/Object.h"

namespace Battle {

class Actor;

namespace Skill {
class SkillEffectSchedule;
}

struct ParameterEffectInfo {
  engine::Ref<Actor> invoker;  // who applied the effect
  ActorParameterType parameter = ActorParameterType::Hp;
  // Buff for a favourable effect, Debuff for an unfavourable one, All for a removal of either.
  ParameterEffectType effectType{};
  const void* effect = nullptr;  // the effect's identity
  Skill::SkillEffectSchedule* schedule = nullptr;
};

}  // namespace Battle
