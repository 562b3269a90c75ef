#pragma once
// Passes on a draw of the engine's random generator at most the chance; a miss shows the
// miss text over the actor, in correction mode too.
#include "battle/actors/Actor.h"
#include "battle/skill/ActorSkillEffectCondition.h"
#include "battle/skill/ISkillBattleServices.h"
#include "engine/Random.h"

namespace Battle::Skill::Conditions {

class Random : public ActorSkillEffectCondition {
 public:
  using ActorSkillEffectCondition::Evaluate;
  explicit Random(float value) : value(value) {}
  bool Evaluate(Actor& actor) override {
    if (engine::Random::Value() <= value) return true;
    if (ISkillBattleServices* services = ISkillBattleServices::Get()) services->GenerateMissText(actor);
    return false;
  }
  float value;
};

}  // namespace Battle::Skill::Conditions
