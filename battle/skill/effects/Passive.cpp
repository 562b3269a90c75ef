/*
 * Adds a bonus to one passive parameter of the target, passing this effect along as the bonus's
 * source.
 */
#include "battle/skill/effects/Passive.h"

#include <memory>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorStatus.h"
#include "battle/skill/ActorSkillBuilder.h"
#include "battle/skill/ChangeType.h"

namespace Battle::Skill::Effects {

void Passive::Apply(Actor& /*owner*/, Actor& target) {
  if (ActorStatus* status = target.status())
    status->AddPassiveParameter(this, parameter_, ParameterOperateMode::Add, value_);
}

namespace {

const ActorSkillCreatorRegistration registration([] {
  ActorSkillBuilder::AddEffectCreator(SkillEffectType::Passive, [](const SkillEffectArgs& a) {
    // The constructor divides the value by 100, so an argument of 15 is added as 0.15.
    return std::make_shared<Passive>(ChangeType<ActorParameterType>(a.target), a.value);
  });
});

}  // namespace
}  // namespace Battle::Skill::Effects
